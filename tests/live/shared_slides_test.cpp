// Shared slides and the live-audio upload with three members on one simulated room service, their
// learning platforms sharing one store of decks by room name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "live/live_audio/live_audio_writer.h"
#include "platform/audio_files.h"
#include "platform/files.h"
#include "platform/pdf_viewer.h"
#include "platform/settings.h"
#include "platform/voice_chat.h"
#include "tests/live/meeting.h"
#include "tests/platform/pdf_files.h"

namespace {

namespace fs = std::filesystem;
using live_test::Meeting;
using web::sim::Response;

constexpr const char* slides_path = "/resources/shared_slides";
constexpr const char* audio_path = "/resources/voice_recording";
constexpr const char* notice = "A user has shared their slides. Slides are being updated for everyone in the room.";
constexpr const char* done = "Slides successfully shared. Using the Next and Previous buttons will change slide for everyone.";

std::vector<std::uint8_t> bytes_of(const std::string& s) { return {s.begin(), s.end()}; }

// The platform's store of shared decks, by room name; a fetch of a room without one is a 404.
struct DeckStore {
    std::map<std::string, std::vector<std::uint8_t>> decks;
    std::vector<Response> upload_replies;   // in turn before the store takes uploads; empty: it takes them
    std::vector<Response> fetch_replies;    // in turn before the store answers fetches

    web::sim::Handler handler() {
        return [this](const web::sim::Received& r) {
            if (const auto* deck = r.file("slides")) {
                if (!upload_replies.empty()) return take(upload_replies);
                decks[r.field("room_name")] = deck->bytes;
                return Response::text("ok");
            }
            if (!fetch_replies.empty()) return take(fetch_replies);
            auto it = decks.find(r.field("room_name"));
            return it == decks.end() ? Response::status(404) : Response::bytes(it->second);
        };
    }
    static Response take(std::vector<Response>& replies) {
        Response r = replies.front();
        replies.erase(replies.begin());
        return r;
    }
};

class SharedSlides : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::size_t i = 0; i < m.size(); ++i) m[i].web().on_post(slides_path, store.handler());
        ASSERT_TRUE(m.run_until([&] { return m.all_know_every_email(); }, 10));
    }
    // Decks named downloaded_slides1.pdf .. with these page counts, the one at `chosen` current.
    void give_decks(std::size_t i, const std::vector<int>& pages, int chosen) {
        for (std::size_t k = 0; k < pages.size(); ++k)
            pdf_test::write_file(m[i].data_folder() / ("downloaded_slides" + std::to_string(k + 1) + ".pdf"),
                                 pdf_test::pdf_text(pages[k]));
        m[i].settings().set_int("presentation_num", chosen);
    }
    engine::PdfViewer& viewer(std::size_t i) { return *m[i].get<engine::PdfViewer>("SlideViewer"); }
    std::vector<std::string> deck_names(std::size_t i) {
        std::vector<std::string> out;
        for (const auto& d : engine::list_slide_decks(m[i].data_folder())) out.push_back(d.filename().string());
        return out;
    }
    int pages_of(const fs::path& deck) {
        std::ifstream in(deck, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        for (int n = 1; n < 20; ++n)
            if (text == pdf_test::pdf_text(n)) return n;
        return 0;
    }
    std::size_t fetches(std::size_t i) {
        std::size_t n = 0;
        for (const auto& r : m[i].web().requests_to(slides_path)) n += r.file("slides") ? 0 : 1;
        return n;
    }
    // Shares the host's current deck and lets every member's download run its course.
    void share() {
        m[0].press("Button_share_slides");
        m.members().run_for(8);
    }

    Meeting m{{{"Ana", "ana@rostrava.example", 1}, {"Bo", "bo@rostrava.example", 2}, {"Cy", "cy@rostrava.example", 5}}};
    DeckStore store;
};

// Decks 1 and 3 stay with the sharer, renumbered 1 and 2; the room copy of deck 2 arrives as
// deck 3 and is the current one; every member shows it and fetched it with the room's e-mails.
TEST_F(SharedSlides, EveryMemberShowsTheSharedDeckAndTheSharerLosesNone) {
    give_decks(0, {2, 3, 4}, 1);
    m[0].press("Button_share_slides");
    ASSERT_TRUE(m.run_until([&] { return m.all_shown("slides_message"); }, 2));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(m[i].text("slides_message_text"), notice) << i;
    ASSERT_TRUE(m.run_until([&] { return m[2].text("slides_message_text") == done; }, 10));
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(viewer(i).loaded());
        EXPECT_EQ(viewer(i).page_count(), 3);
        ASSERT_EQ(m[i].web().requests_to(slides_path).size(), i == 0 ? 2u : 1u);
        const auto fetch = m[i].web().requests_to(slides_path).back();
        EXPECT_EQ(fetch.field("room_player_emails"),
                  "#01 'cy@rostrava.example',#01 'bo@rostrava.example',#01 'ana@rostrava.example',");
        EXPECT_EQ(fetch.field("room_name"), m.id);
    }
    const auto upload = m[0].web().requests_to(slides_path).front();
    EXPECT_EQ(upload.field("uploader"), "ana@rostrava.example");
    EXPECT_EQ(upload.file("slides")->file_name, "voip_slides.pdf");
    EXPECT_EQ(deck_names(0), (std::vector<std::string>{"downloaded_slides1.pdf", "downloaded_slides2.pdf",
                                                       "downloaded_slides3.pdf"}));
    EXPECT_EQ(pages_of(m[0].data_folder() / "downloaded_slides1.pdf"), 2);
    EXPECT_EQ(pages_of(m[0].data_folder() / "downloaded_slides2.pdf"), 4);
    EXPECT_EQ(pages_of(m[0].data_folder() / "downloaded_slides3.pdf"), 3);
    EXPECT_EQ(m[0].settings().get_int("presentation_num"), 2);
    EXPECT_EQ(deck_names(1), std::vector<std::string>{"downloaded_slides1.pdf"});
    EXPECT_EQ(m[1].settings().get_int("presentation_num"), 0);
    // The sharer hears its own notice through the room a frame after the others.
    ASSERT_TRUE(m.run_until([&] { return m[0].text("slides_message_text") == done; }, 1));
    m.members().run_for(5.5f);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(m[i].shown("slides_message")) << i;
}

// The host's next turns every viewer, a member's next turns none, and a page turn or notice that
// a member sends itself is ignored everywhere.
TEST_F(SharedSlides, OnlyTheHolderOfTheControlTurnsPages) {
    give_decks(0, {3}, 0);
    share();
    m[0].press("Button_next_slide");
    m.members().run_frames(10);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(viewer(i).current_page(), 1) << i;
    m[1].press("Button_next_slide");
    m[1].press("Button_share_slides");
    auto& forged = *m[2].get<rooms::NetworkView>("slide_control");
    forged.rpc_all("ChangeSlide", 1);
    forged.rpc_all("slides_uploaded");
    m.members().run_for(7);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(viewer(i).current_page(), 1);
        EXPECT_EQ(fetches(i), 1u);
        EXPECT_TRUE(m[i].log().contains("who does not hold the slide control, was ignored"));
    }
    m[0].press("Button_previous_slide");
    m.members().run_frames(10);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(viewer(i).current_page(), 0) << i;
}

TEST_F(SharedSlides, AFailedUploadTellsNoOneAndKeepsTheDecks) {
    give_decks(0, {2, 3}, 1);
    store.upload_replies = {Response::status(500)};
    share();
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fetches(i), 0u);
        EXPECT_FALSE(m[i].shown("slides_message"));
    }
    EXPECT_EQ(deck_names(0), (std::vector<std::string>{"downloaded_slides1.pdf", "downloaded_slides2.pdf"}));
    EXPECT_EQ(m[0].settings().get_int("presentation_num"), 1);
}

// A first fetch that fails and a second that works show the notice once and then the success;
// three failed fetches (one of them no PDF) hide the notice, and the sharer still has its deck.
TEST_F(SharedSlides, FailedFetchesAreRetriedThriceAndLoseNothing) {
    give_decks(0, {2, 3}, 1);
    store.fetch_replies = {Response::status(503), Response::status(503), Response::status(503)};
    share();
    ASSERT_TRUE(m.run_until([&] { return m[2].text("slides_message_text") == done; }, 10));
    EXPECT_EQ(fetches(2), 2u);
    m.members().run_for(6);
    store.fetch_replies = {Response::status(500), Response::bytes(bytes_of("<html>not a deck</html>")),
                           Response::network_failure(), Response::network_failure(), Response::network_failure(),
                           Response::network_failure(), Response::network_failure(), Response::network_failure(),
                           Response::network_failure()};
    const auto before = deck_names(0);
    share();
    m.members().run_for(10);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(m[i].shown("slides_message"));
    }
    int not_a_pdf = 0;
    for (std::size_t i = 0; i < 3; ++i)
        not_a_pdf += m[i].log().contains("The shared slides that arrived are not a PDF document") ? 1 : 0;
    EXPECT_EQ(not_a_pdf, 1);
    EXPECT_EQ(deck_names(0), before);
}

// A member who vanishes while a share runs: the others' downloads fetch with the members left.
TEST_F(SharedSlides, AMemberVanishingMidShareLeavesTheOthersTheDeck) {
    give_decks(0, {3}, 0);
    m[0].press("Button_share_slides");
    m.members().run_for(1);
    ASSERT_TRUE(m.members().hub()->vanish(m.id, 3));
    m.members().run_for(8);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(viewer(i).page_count(), 3);
    }
}

// The live audio: a failed upload keeps the files, the next sends them all in order as float WAV
// parts, then they are gone; recording goes on in the next free number.
TEST_F(SharedSlides, TheLiveAudioGoesOnlyOnceThePlatformTookIt) {
    auto& chat = m[1].rt().service<voice::VoiceChat>();
    chat.diagnostics() = {true, true};
    m.members().run_for(1);
    chat.diagnostics().raw_microphone_recording = false;
    m.members().run_frames(2);
    chat.diagnostics().raw_microphone_recording = true;
    m.members().run_for(1);
    m[1].web().on_post(audio_path, std::vector<Response>{Response::status(500), Response::text("ok")});
    m[1].press("upload_user_audio");
    m.members().run_for(1.5f);
    const fs::path folder = live::live_audio_folder(m[1].data_folder());
    ASSERT_EQ(m[1].web().count(audio_path), 1u);
    EXPECT_TRUE(fs::exists(folder / "live_training_speech0.wav"));
    EXPECT_TRUE(fs::exists(folder / "live_training_speech1.wav"));
    EXPECT_TRUE(fs::exists(folder / "live_training_speech2.wav"));   // opened after the upload closed #1
    m[1].press("upload_user_audio");
    m.members().run_for(1.5f);
    const auto sent = m[1].web().requests_to(audio_path).back();
    EXPECT_EQ(sent.field("audio_upload_name"), "Live Training Audio");
    EXPECT_EQ(sent.field("room_name"), "voip_room1");
    EXPECT_EQ(sent.field("email_address"), "bo@rostrava.example");
    EXPECT_EQ(sent.field("share"), "0");
    ASSERT_EQ(sent.files.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(sent.files[k].field, "file" + std::to_string(k));
        EXPECT_EQ(sent.files[k].file_name, "audio_file" + std::to_string(k) + ".gz");
        const fs::path copy = m[1].data_folder() / "sent.wav";
        std::ofstream(copy, std::ios::binary).write(reinterpret_cast<const char*>(sent.files[k].bytes.data()),
                                                    static_cast<std::streamsize>(sent.files[k].bytes.size()));
        const auto info = engine::read_wav_info(copy);
        EXPECT_EQ(info.rate, voice::capture_rate);
        EXPECT_GT(info.frames, 0);
    }
    EXPECT_TRUE(m[1].log().contains("Successfully uploaded audio"));
    m.members().run_frames(2);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(fs::exists(live::live_audio_file(m[1].data_folder(), k))) << k;
    // What was said while the upload ran went on in the next free number and waits for the next.
    EXPECT_TRUE(fs::exists(folder / "live_training_speech3.wav"));
}

}  // namespace
