/*
 * Exercises the downloads that start when the main room opens: practice questions, notes and slide
 * decks. Simulated replies are registered and files placed in the data folder before the scene is
 * loaded, since loading it sets the downloads going. Afterwards the tests compare the folder's
 * contents, the success signs, the log and the requests sent. A download and its confirmation go
 * to the same path, so handlers and counts tell them apart with confirms().
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/files.h"
#include "tests/app/resources/resource_fixture.h"

namespace {

using namespace resources_test;
using web::sim::Received;
using web::sim::Response;

bool confirms(const Received& r) { return r.has_field("success_download"); }

// Serves `files` one per request, then errors; confirmations are answered with 200.
web::sim::Handler question_server(std::vector<std::string> files, int& served) {
    // The file list moves into the handler, but the counter is captured by reference: the caller's
    // variable must live as long as requests may arrive, and the caller can read how many files
    // went out.
    return [files = std::move(files), &served](const Received& r) {
        if (confirms(r)) return Response::text("ok");
        // With three files, asks one to three get files 0 to 2 and the fourth falls through to the
        // 404 that ends the download.
        if (served < static_cast<int>(files.size())) return Response::bytes(bytes_of(files[served++]));
        return Response::status(404, "no more questions");
    };
}

struct Downloads : ::testing::Test {
    drive::Driver d;
    std::filesystem::path questions() { return d.data_folder() / "questions"; }
    // The identity must be stored before the main room loads, because without it no download is
    // asked for.
    void SetUp() override { store_identity(d); }
};

TEST_F(Downloads, ThreeQuestionsThenAnErrorKeepTenFilesAndConfirmEachOnce) {
    int served = 0;
    d.web().on_post("/resources/questions", question_server({"q-zero", "q-one", "q-two"}, served));
    // Files 0 and 7 exist beforehand: 0 must be overwritten by a download, and 7 must be replaced
    // when the set is filled up to ten.
    write(questions() / "custom_q0.mp3", "an earlier download");
    write(questions() / "custom_q7.mp3", "an earlier download");
    d.load("main_room_1");
    ASSERT_TRUE(d.run_until([&] { return d.shown("success_questions_download"); }, 3));
    EXPECT_FALSE(d.shown("download_in_progress"));
    // The two waits bracket the sign's display time: still visible 3.9 after it was seen, gone at
    // 4.1.
    d.run_for(3.9f);
    EXPECT_TRUE(d.shown("success_questions_download"));
    d.run_for(0.2f);
    EXPECT_FALSE(d.shown("success_questions_download"));
    d.run_for(0.2f);

    std::vector<std::string> expected_names;
    for (int n = 0; n < 10; ++n) expected_names.push_back("custom_q" + std::to_string(n) + ".mp3");
    std::sort(expected_names.begin(), expected_names.end());
    EXPECT_EQ(names_in(questions()), expected_names);
    EXPECT_EQ(read(questions() / "custom_q0.mp3"), "q-zero");
    EXPECT_EQ(read(questions() / "custom_q1.mp3"), "q-one");
    EXPECT_EQ(read(questions() / "custom_q2.mp3"), "q-two");
    // Files 3 to 9 are fillers copied from the three received questions. Which question each one
    // holds is left open, but the earlier content of file 7 would fail here.
    const std::set<std::string> received = {"q-zero", "q-one", "q-two"};
    for (int n = 3; n < 10; ++n)
        EXPECT_TRUE(received.count(read(questions() / ("custom_q" + std::to_string(n) + ".mp3")))) << n;

    const auto sent = d.web().requests_to("/resources/questions");
    const auto confirmations = std::count_if(sent.begin(), sent.end(), confirms);
    EXPECT_EQ(confirmations, 3);
    // Three asks that brought a file, one ask that met the error and three confirmations make
    // seven requests.
    EXPECT_EQ(sent.size(), 3u + 1u + 3u);
    const auto confirmation = *std::find_if(sent.begin(), sent.end(), confirms);
    EXPECT_EQ(confirmation.field_names(), (std::vector<std::string>{"user_email", "user_code", "success_download"}));
    EXPECT_EQ(confirmation.field("user_code"), "RVpub2024");
    EXPECT_EQ(confirmation.field("success_download"), "true");
    EXPECT_EQ(d.log().count("Success"), 3u);
    EXPECT_TRUE(d.log().contains("HTTP/1.1 404 Not Found"));
}

TEST_F(Downloads, AFirstErrorKeepsTheEarlierQuestionsAndTopsThemUpToTen) {
    int served = 0;
    // With no files to serve, the very first ask gets the 404.
    d.web().on_post("/resources/questions", question_server({}, served));
    for (int n = 0; n < 4; ++n) write(questions() / ("custom_q" + std::to_string(n) + ".mp3"), "old" + std::to_string(n));
    d.load("main_room_1");
    bool sign_seen = false;
    // The comma expression notes whether either sign is visible and then yields false, so the run
    // never stops early and even a briefly shown sign is caught.
    d.run_until([&] { return (sign_seen |= d.shown("success_questions_download") || d.shown("download_in_progress")), false; }, 2);
    EXPECT_FALSE(sign_seen);
    EXPECT_EQ(names_in(questions()).size(), 10u);
    // The four old files keep their content; only the missing numbers 4 to 9 are filled in.
    for (int n = 0; n < 4; ++n) EXPECT_EQ(read(questions() / ("custom_q" + std::to_string(n) + ".mp3")), "old" + std::to_string(n));
}

TEST_F(Downloads, APlatformThatNeverErrsStopsTheQuestionDownloadAtItsBound) {
    // This fixed reply answers confirmations as well as asks, so no request ever meets an error
    // and only the built-in limit can end the loop.
    d.web().on_post("/resources/questions", Response::bytes(bytes_of("again")));
    d.load("main_room_1");
    d.run_for(40);
    const auto sent = d.web().requests_to("/resources/questions");
    // Confirmations go to the same path and must be left out, or the count would exceed the 100
    // asks.
    const auto asked = std::count_if(sent.begin(), sent.end(), [](const Received& r) { return !confirms(r); });
    EXPECT_EQ(asked, 100);
    EXPECT_EQ(names_in(questions()).size(), 100u);
    EXPECT_TRUE(d.log().contains("Question download stopped after 100 files"));
    EXPECT_FALSE(d.shown("download_in_progress"));
}

TEST_F(Downloads, NotesReplaceTheEarlierFileOnlyWhenTheyArrive) {
    struct Case {
        const char* name;
        Response reply;
        const char* file_after;
        std::size_t confirmations;
    };
    // An empty body still counts as an arrival: the file becomes empty and is confirmed. A server
    // error or a lost connection leaves the earlier notes alone and sends no confirmation.
    const Case cases[] = {
        {"text", Response::text("Greet the room.\nThank the host: café"), "Greet the room.\nThank the host: café", 1},
        {"empty body", Response::text(""), "", 1},
        {"error", Response::status(500), "earlier notes", 0},
        {"no connection", Response::network_failure(), "earlier notes", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drive::Driver d;
        store_identity(d);
        write(d.data_folder() / "downloaded_notes.txt", "earlier notes");
        // Confirmations get their own reply, so the case's reply applies only to the download
        // itself.
        d.web().on_post("/resources/notes", [&c](const Received& r) { return confirms(r) ? Response::text("ok") : c.reply; });
        d.load("main_room_1");
        d.run_for(0.5f);
        EXPECT_EQ(read(d.data_folder() / "downloaded_notes.txt"), c.file_after);
        EXPECT_EQ(d.shown("success_notes_download"), c.confirmations == 1);
        const auto sent = d.web().requests_to("/resources/notes");
        EXPECT_EQ(static_cast<std::size_t>(std::count_if(sent.begin(), sent.end(), confirms)), c.confirmations);
        d.run_for(5);
        EXPECT_FALSE(d.shown("success_notes_download"));
    }
}

// This is a plain TEST because the Downloads fixture stores an identity. The suite needs a
// different name, since GoogleTest does not allow TEST and TEST_F to share one.
TEST(Downloads_, NothingIsAskedForWithoutAnIdentity) {
    drive::Driver d;
    d.load("main_room_1");
    d.run_for(2);
    for (const char* path : {"/resources/notes", "/resources/questions", "/resources/slides"})
        EXPECT_EQ(d.web().count(path), 0u) << path;
}

// Decks present before the main room opens, by name, each holding its own name as content.
struct RenumberCase {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> after;   // the earlier deck that each of downloaded_slides1.. holds
};

TEST(SlideDecks, RenumberingLosesAndOverwritesNoDeckAndTheNewDeckComesLast) {
    // Decks are expected in name order with numbers compared by value: 2, 3 and 10 become 1, 2 and
    // 3, where plain text order would put 10 first. In the b.pdf case the old deck 1 has to move
    // to 2 before b.pdf takes its name, or it would be overwritten.
    const RenumberCase cases[] = {
        {"none", {}, {}},
        {"imported and downloaded", {"email-attachment1.pdf", "downloaded_slides1.pdf"},
         {"downloaded_slides1.pdf", "email-attachment1.pdf"}},
        {"a deck must leave the name another takes", {"b.pdf", "downloaded_slides1.pdf"},
         {"b.pdf", "downloaded_slides1.pdf"}},
        {"numbers by value, gaps closed", {"downloaded_slides10.pdf", "downloaded_slides2.pdf", "downloaded_slides3.pdf"},
         {"downloaded_slides2.pdf", "downloaded_slides3.pdf", "downloaded_slides10.pdf"}},
        {"already in order", {"downloaded_slides1.pdf", "downloaded_slides2.pdf"},
         {"downloaded_slides1.pdf", "downloaded_slides2.pdf"}},
        {"live-room deck", {"voip_slides.pdf", "downloaded_slides2.pdf", "email-attachment3.pdf"},
         {"downloaded_slides2.pdf", "email-attachment3.pdf", "voip_slides.pdf"}},
    };
    for (const RenumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        drive::Driver d;
        store_identity(d);
        for (const auto& name : c.before) write(d.data_folder() / name, name);
        write(d.data_folder() / "downloaded_notes.txt", "notes");
        // The upper-case extension is not taken for a deck: the file keeps its name and is missing
        // from the logged count.
        write(d.data_folder() / "scan.PDF", "not listed");
        d.web().on_post("/resources/slides", [](const Received& r) {
            return confirms(r) ? Response::text("ok") : Response::bytes(bytes_of("%PDF-1.4 new deck"));
        });
        d.load("main_room_1");
        d.run_for(0.5f);

        std::vector<std::string> expected = {"downloaded_notes.txt", "scan.PDF"};
        // One name more than the earlier decks, for the newly downloaded one.
        for (std::size_t n = 1; n <= c.after.size() + 1; ++n) expected.push_back("downloaded_slides" + std::to_string(n) + ".pdf");
        auto actual = names_in(d.data_folder());
        // The settings file shares the folder and is not under test, so it is dropped if present.
        std::erase(actual, "settings.json");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(actual, expected);
        for (std::size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(read(d.data_folder() / ("downloaded_slides" + std::to_string(i + 1) + ".pdf")), c.after[i]);
        const auto newest = "downloaded_slides" + std::to_string(c.after.size() + 1) + ".pdf";
        EXPECT_EQ(read(d.data_folder() / newest), "%PDF-1.4 new deck");
        // The setting is a zero-based index: after three earlier decks the new one is
        // downloaded_slides4.pdf at index 3. The default of -1 keeps a missing setting apart from
        // index 0, which the case without decks expects.
        EXPECT_EQ(d.settings().get_int("presentation_num", -1), static_cast<int>(c.after.size()));
        EXPECT_TRUE(d.shown("success_slides_download"));
        // The count is that of the decks found before the new one arrived.
        EXPECT_TRUE(d.log().contains("Slides on device: " + std::to_string(c.before.size())));
    }
}

TEST(SlideDecks, AFailedDownloadChangesNothingStored) {
    drive::Driver d;
    store_identity(d);
    d.settings().set_int("presentation_num", 0);
    write(d.data_folder() / "downloaded_slides1.pdf", "deck");
    d.web().on_post("/resources/slides", Response::status(404));
    d.load("main_room_1");
    d.run_for(5);
    EXPECT_EQ(engine::list_slide_decks(d.data_folder()).size(), 1u);
    // The selected deck stays at index 0 because no new deck was added.
    EXPECT_EQ(d.settings().get_int("presentation_num", -1), 0);
    EXPECT_FALSE(d.shown("success_slides_download"));
    EXPECT_EQ(d.web().count("/resources/slides"), 1u) << "no confirmation";
}

}  // namespace
