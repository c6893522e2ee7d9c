/*
 * Moves slide decks and live-audio recordings between the local data folder and the learning
 * platform, in coroutines that wait for each reply. Sharing posts the deck chosen by
 * presentation_num and remembers its path; the later download stores the room's copy, points
 * presentation_num at it, removes the remembered deck and reloads the viewers. On the sharer's
 * client the upload must therefore finish before the download, while the other members only
 * download. Audio is only sent, and its local files are deleted after a successful post.
 */
#include "live/shared_slides/room_slides.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "live/live_audio/live_audio_writer.h"
#include "live/room/spawn_avatar.h"
#include "platform/config.h"
#include "platform/files.h"
#include "platform/multiplayer.h"
#include "platform/pdf_viewer.h"
#include "platform/settings.h"
#include "platform/slide_renumbering.h"
#include "platform/web.h"

namespace live {
namespace {

namespace fs = std::filesystem;

constexpr const char* shared_notice = "A user has shared their slides. Slides are being updated for everyone in the room.";
constexpr const char* shared_done =
    "Slides successfully shared. Using the Next and Previous buttons will change slide for everyone.";
constexpr float download_delay = 5, done_shown_for = 5;
constexpr int download_attempts = 3;

// Gives no value when the file cannot be opened or a read breaks; an empty file gives an empty
// vector instead.
std::optional<std::vector<std::uint8_t>> read_whole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool is_pdf(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::string_view magic = "%PDF-";
    // The size test comes first because std::equal reads five bytes whatever the length of the
    // reply.
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

// The live-audio files of the folder, in the one listing order.
std::vector<fs::path> live_audio_files(const fs::path& data_folder) {
    std::vector<fs::path> out;
    for (const auto& f : engine::list_files(live_audio_folder(data_folder), ".wav"))
        if (f.filename().string().rfind("live_training_speech", 0) == 0) out.push_back(f);
    return out;
}

}  // namespace

std::string room_player_emails_text(const std::vector<std::string>& emails_in_seat_order) {
    std::string out;
    // For members a and b in seat order the text grows from "#01 'a'," to "#01 'b',#01 'a',".
    for (const auto& e : emails_in_seat_order) out = "#01 '" + e + "'," + out;
    return out;
}

void room_slides::wake() { upload_server = config().learning_platform_host + "/resources/voice_recording"; }

void room_slides::begin() { user_email_ = settings().get_string("user_email"); }

std::string room_slides::user_code() const { return settings().get_string_array("business_code_string", 1)[0]; }

// The e-mails of the room's members as the name exchange told them, in seat order.
std::string room_slides::room_player_emails() const {
    const auto* room = object().get<spawn_avatar>();
    if (!room) return "";
    std::vector<std::pair<int, std::string>> seated;
    // Members with a negative seat or an unusable e-mail are left out; sorting the pairs orders
    // them by seat first.
    for (const auto& [actor, m] : room->members())
        if (m.seat >= 0 && usable_member_email(m.email)) seated.emplace_back(m.seat, m.email);
    std::sort(seated.begin(), seated.end());
    std::vector<std::string> emails;
    for (auto& [seat, email] : seated) emails.push_back(std::move(email));
    return room_player_emails_text(emails);
}

void room_slides::upload_voip_slides(std::function<void()> shared) {
    const auto decks = engine::list_slide_decks(runtime().data_folder());
    const int n = settings().get_int("presentation_num");
    // The index can be -1, which store_room_copy saves when it cannot find its copy in the
    // listing, or too high once decks have gone.
    if (n < 0 || n >= static_cast<int>(decks.size())) {
        log().info("There is no slide deck to share");
        return;
    }
    start(upload(decks[static_cast<std::size_t>(n)], std::move(shared)));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned.
engine::Routine room_slides::upload(fs::path deck, std::function<void()> shared) {
    auto bytes = read_whole(deck);
    if (!bytes) {
        log().error("The slide deck " + deck.filename().string() + " could not be read");
        co_return;
    }
    web::Form form{{"uploader", settings().get_string("user_email")},
                   {"user_code", user_code()},
                   {"room_name", service<rooms::Multiplayer>().room_name()}};
    form.add_file("slides", "voip_slides.pdf", std::move(*bytes));
    web::Request r = service<web::Client>().post(config().learning_platform_host + "/resources/shared_slides", form);
    co_await r;
    if (r.failed()) {
        log().error(r.error());
        co_return;
    }
    // Set before the callback, which leads to the room's download: store_room_copy needs the path
    // to know that this client was the sharer.
    shared_deck_ = deck;
    if (shared) shared();
}

void room_slides::download_voip_slides() {
    error_downloading_slides = 0;
    start(download());
}

engine::Routine room_slides::download() {
    for (;;) {
        // The counter is 0 only on the first attempt, so retries leave the message as it is. Each
        // attempt waits 5 seconds first; the third failure raises the counter to 3, hides the
        // message and ends the routine with the viewers untouched.
        if (error_downloading_slides == 0) slides_message->set_active(true);
        co_await engine::seconds(download_delay);
        const web::Form form{{"user_email", user_email_},
                             {"user_code", user_code()},
                             {"room_player_emails", room_player_emails()},
                             {"room_name", service<rooms::Multiplayer>().room_name()}};
        web::Request r = service<web::Client>().post(config().learning_platform_host + "/resources/shared_slides", form,
                                                     web::reply_limits::document);
        co_await r;
        std::optional<fs::path> stored;
        if (r.failed()) log().error(r.error());
        else if (!is_pdf(r.bytes())) log().error("The shared slides that arrived are not a PDF document");
        else stored = store_room_copy(r.bytes());
        if (stored) break;
        if (++error_downloading_slides >= download_attempts) {
            slides_message->set_active(false);
            co_return;
        }
    }
    co_await reload_viewers();
    slides_message_text->set_text(shared_done);
    co_await engine::seconds(done_shown_for);
    slides_message->set_active(false);
}

// The room copy goes under the next free number, written in full before it takes its name; on
// the sharer's client the shared deck then gives way to it.
std::optional<fs::path> room_slides::store_room_copy(const std::vector<std::uint8_t>& pdf) {
    const fs::path folder = runtime().data_folder();
    const int count = static_cast<int>(engine::list_slide_decks(folder).size());
    const fs::path copy = folder / engine::next_free_deck_name(folder, count + 1);
    std::string error;
    if (!engine::replace_file(copy, pdf, error)) {
        log().error("The shared slides could not be stored: " + error);
        return std::nullopt;
    }
    // Looked up after the write, since the listing must already hold the copy.
    settings().set_int("presentation_num", engine::slide_deck_index(folder, copy).value_or(-1));
    if (shared_deck_) give_up_shared_deck(copy);
    return copy;
}

void room_slides::give_up_shared_deck(const fs::path& room_copy) {
    const fs::path folder = runtime().data_folder();
    const fs::path gone = *shared_deck_;
    // Forgotten before the removal is tried, so a later download does not try this deck again even
    // if the removal fails.
    shared_deck_.reset();
    // If both paths are the same, removing the shared deck would delete the room copy just stored.
    if (gone == room_copy || !engine::remove_logged(gone, log())) return;
    // Renumbering keeps the listing order, so the room copy keeps its place among the rest.
    const int at = engine::slide_deck_index(folder, room_copy).value_or(-1);
    engine::renumber_slide_decks(folder, log());
    settings().set_int("presentation_num", at);
}

engine::Routine room_slides::reload_viewers() {
    for (const char* name : {"SlideViewer", "SlideViewer2"}) {
        engine::Object* o = runtime().find(name);
        auto* viewer = o ? o->get<engine::PdfViewer>() : nullptr;
        auto* listing = dynamic_cast<engine::DeckListing*>(viewer);
        if (!listing) continue;
        // The viewer may go away during a wait, so this reference is tested after each one;
        // listing is a plain pointer to the same object and is used only under that test.
        engine::Ref<engine::PdfViewer> held(viewer);
        co_await engine::next_frame();
        if (held) listing->get_slides_location();
        co_await engine::next_frame();
        if (held) listing->set_file_path();
        co_await engine::seconds(1);
        if (held) held->set_enabled(false);
        co_await engine::next_frame();
        if (held) held->set_enabled(true);
    }
}

void room_slides::upload_user_audio() { start(upload_audio_ienum()); }

// The open file is closed first so that it goes whole; the files go only once the platform took
// them, and the writer then starts again from the next free number.
engine::Routine room_slides::upload_audio_ienum() {
    co_await engine::seconds(1);
    live_audio_writer(runtime()).close();
    // The list is taken once, after the close, and serves both the upload and the removal, so a
    // file begun during the request is not deleted unsent.
    const auto files = live_audio_files(runtime().data_folder());
    web::Form form;
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto bytes = read_whole(files[i]);
        if (!bytes) {
            log().error("The live audio " + files[i].filename().string() + " could not be read");
            // One unreadable file stops the whole upload, and no file is removed.
            co_return;
        }
        form.add_file("file" + std::to_string(i), "audio_file" + std::to_string(i) + ".gz", std::move(*bytes));
    }
    form.add("room_name", scenes().active_name());
    form.add("email_address", settings().get_string("user_email"));
    form.add("audio_upload_name", "Live Training Audio");
    form.add("share", "0");
    web::Request r = service<web::Client>().post_multipart(upload_server, form);
    co_await r;
    if (r.failed()) {
        log().error(r.error());
        co_return;
    }
    for (const auto& f : files) engine::remove_logged(f, log());
    log().info("Successfully uploaded audio");
}

}  // namespace live
