/*
 * Stands in for Android's documents in simulation. launch_with_document() maps a content address
 * to a local file and makes it the launch intent's data, and open_content() later resolves that
 * address to a stream.
 */
#include "platform/sim/android_device.h"

#include <algorithm>
#include <fstream>

#include "platform/scene.h"

namespace engine::sim {
namespace {

class FileContent : public ContentStream {
public:
    FileContent(std::ifstream in, std::uint64_t size, std::optional<std::uint64_t> stall_after)
        : in_(std::move(in)), size_(size), stall_after_(stall_after) {}

    std::optional<std::uint64_t> size() override { return size_; }

    // Reads end at the file size or the stall point, whichever is lower. With size 100 and a stall
    // at 40, a read of 64 bytes at 30 gives 10 and a read at 40 gives 0, while size() still
    // reports 100.
    std::size_t read_at(std::uint64_t position, std::span<std::uint8_t> into) override {
        const std::uint64_t limit = std::min(size_, stall_after_.value_or(size_));
        if (position >= limit) return 0;
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(into.size(), limit - position));
        // A read that came up short leaves the stream failed, and seekg would then do nothing.
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(position));
        in_.read(reinterpret_cast<char*>(into.data()), static_cast<std::streamsize>(n));
        return static_cast<std::size_t>(in_.gcount());
    }

private:
    std::ifstream in_;
    std::uint64_t size_;
    std::optional<std::uint64_t> stall_after_;
};

}  // namespace

void SimAndroid::launch_with_document(const std::filesystem::path& file) {
    // Only the file name enters the address, so a later document of the same name replaces the
    // earlier one.
    const std::string address = "content://rostrava.sim.documents/" + file.filename().string();
    contents[address] = file;
    intent_data = address;
}

std::unique_ptr<ContentStream> SimAndroid::open_content(std::string_view address) {
    // Failed attempts are counted too.
    ++content_opens;
    if (fail_open) return nullptr;
    const auto it = contents.find(std::string(address));
    if (it == contents.end()) return nullptr;
    std::error_code ec;
    const auto size = std::filesystem::file_size(it->second, ec);
    std::ifstream in(it->second, std::ios::binary);
    if (ec || !in) return nullptr;
    return std::make_unique<FileContent>(std::move(in), size, stall_after);
}

std::shared_ptr<SimAndroid> install_android(Runtime& rt, std::filesystem::path working_dir) {
    auto a = std::make_shared<SimAndroid>(std::move(working_dir));
    rt.provide<Android>(a);
    return a;
}

}  // namespace engine::sim
