#include "app/resources/email_attachment_android.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include "platform/android.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "platform/settings.h"

namespace resources {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view pdf_signature = "%PDF-";

// The launch intent stays the same for the whole run; its document is imported once, not at
// every scene load.
struct HandledIntents {
    std::set<std::string> addresses;
};

std::string attachment_name(int number) { return "email-attachment" + std::to_string(number) + ".pdf"; }

// Copies the content into `file`, refusing anything that does not begin as a PDF. Returns what
// went wrong, or an empty text.
std::string copy_pdf(engine::ContentStream& in, engine::PendingFile& file) {
    const auto size = in.size();
    if (!size) return "the document's size cannot be told";
    std::array<std::uint8_t, 64 * 1024> buffer;
    std::string head;
    std::uint64_t position = 0;
    while (position < *size) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), *size - position));
        const std::size_t got = in.read_at(position, std::span(buffer.data(), want));
        if (got == 0)
            return "the transfer made no progress at " + std::to_string(position) + " of " + std::to_string(*size) +
                   " bytes";
        if (head.size() < pdf_signature.size()) {
            head.append(buffer.begin(), buffer.begin() + std::min(got, pdf_signature.size() - head.size()));
            if (head.size() == pdf_signature.size() && head != pdf_signature) return "the document is not a PDF";
        }
        if (!file.write(std::span(buffer.data(), got))) return file.error();
        position += got;
    }
    if (head != pdf_signature) return "the document is not a PDF";
    return {};
}

}  // namespace

void email_attachment_android::begin() {
    persistent_path = runtime().data_folder().string();
    start(import_attachment());
}

engine::Routine email_attachment_android::import_attachment() {
    ImportFromIntent();
    co_await engine::next_frame();
}

void email_attachment_android::ImportFromIntent() {
    auto& android = service<engine::Android>();
    const auto address = android.launch_intent_data();
    if (!address) return;
    if (!engine::PerRuntime<HandledIntents>::of(*this).addresses.insert(*address).second) return;

    const auto in = android.open_content(*address);
    if (!in) {
        log().warning("Import refused: the document " + *address + " cannot be opened");
        return;
    }
    // Numbers freed by a reset are used again, but never over a deck that is still there.
    int number = settings().get_int("email_attachment_num", 0) + 1;
    std::error_code ec;
    while (fs::exists(fs::path(persistent_path) / attachment_name(number), ec)) ++number;
    pdf_path = persistent_path + "/" + attachment_name(number);

    engine::PendingFile file(pdf_path);
    if (const std::string problem = copy_pdf(*in, file); !problem.empty()) {
        log().warning("Import refused: " + problem);
        return;
    }
    if (!file.commit()) {
        log().warning("Import refused: " + file.error());
        return;
    }
    settings().set_int("email_attachment_num", number);
    if (const auto index = engine::slide_deck_index(persistent_path, pdf_path))
        settings().set_int("presentation_num", *index);
}

}  // namespace resources
