// The notes autocue and the role-play autocue in their rooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "drive/driver.h"
#include "platform/android.h"
#include "platform/resources.h"
#include "platform/ui.h"

namespace {

namespace fs = std::filesystem;

// Joins "line0" to "line(n-1)" with a line feed between two lines and none after the last, so n =
// 2 gives "line0\nline1" and n = 0 gives an empty text. The optional final feed leaves an empty
// line at the end, which the batch test counts.
std::string numbered_lines(int n, bool final_line_feed = false) {
    std::string out;
    for (int i = 0; i < n; ++i) out += (i ? "\n" : "") + std::string("line") + std::to_string(i);
    return final_line_feed ? out + "\n" : out;
}

// ofstream does not create folders, so the parents are made first. Binary mode keeps the CRLF
// pairs and the invalid UTF-8 bytes of the cases as written, and the temporary stream closes the
// file before the room is loaded.
void write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// An absent optional writes no file at all, while an empty string writes an empty file; the cases
// need the two kept apart.
struct Notes {
    std::optional<std::string> downloaded, external;
};

// A presentation room with its notes files in place. Files and settings are written before the
// load, so the room finds them when it starts.
struct Autocue {
    drive::Driver d;
    explicit Autocue(const Notes& notes, const char* room = "presentation_conf") {
        if (notes.downloaded) write(d.data_folder() / "downloaded_notes.txt", *notes.downloaded);
        if (notes.external) {
            // The setting names the folder, under the working directory, that holds the external
            // notes; both lines must use the same name.
            d.settings().set_string("internal_storage_location", "Rostrava");
            write(d.android().working_directory() / "Rostrava" / "notes.txt", *notes.external);
        }
        d.load(room);
        d.run_frames(2);
    }
    // The path goes through the child named "autocue". After a close the panel is a copy named
    // "autocue(Clone)", so part, text and height_at serve only up to the close.
    engine::Object& part(const char* path) { return *d.rt().find("autocue_canvas")->child(path); }
    engine::Text& text() { return *part("autocue/autocue_obj/autocue_text_obj/autocue_text").get<engine::Text>(); }
    float height_at() { return part("autocue/autocue_obj/autocue_text_obj").transform().local_position().y; }
    float now() { return d.rt().time().time; }
};

// Counts line feeds, not lines: a last line without a feed is not counted, so "a\nb" gives 1.
int lines_in(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }
std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

// Every batch shown from the start press until `seconds` pass: its line count and first line.
std::vector<std::pair<int, std::string>> batches(Autocue& a, float seconds) {
    std::vector<std::pair<int, std::string>> seen;
    std::string last = a.text().text();
    seen.emplace_back(lines_in(last), first_line(last));
    // Steps one frame at a time, 64 to the second, so that no batch can come and go between two
    // looks. A batch is noticed by its text differing from the last one.
    for (int i = 0; i < static_cast<int>(seconds * 64); ++i) {
        a.d.run_frames(1);
        if (a.text().text() != last) {
            last = a.text().text();
            seen.emplace_back(lines_in(last), first_line(last));
        }
    }
    return seen;
}

using Batches = std::vector<std::pair<int, std::string>>;

TEST(Autocue, ShowsTheNotesInBatchesOfTwentyLines) {
    struct Case { const char* name; std::string notes; Batches expect; };
    // 45 lines split into 20, 20 and 5. An exact multiple such as 40 is followed by an empty
    // batch, {0, ""}, while 19 lines stay in one batch with nothing after it. A final line feed
    // makes the empty line after it count, so the last batch has 6 instead of 5.
    const Case cases[] = {
        {"45 lines", numbered_lines(45), {{20, "line0"}, {20, "line20"}, {5, "line40"}}},
        {"40 lines", numbered_lines(40), {{20, "line0"}, {20, "line20"}, {0, ""}}},
        {"19 lines", numbered_lines(19), {{19, "line0"}}},
        {"45 and a final line feed", numbered_lines(45, true), {{20, "line0"}, {20, "line20"}, {6, "line40"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Autocue a({.downloaded = c.notes});
        ASSERT_TRUE(a.d.press("start_button"));
        // The whole list is compared, so a missing batch, a repeated one or a further one within
        // the 80 seconds fails the case.
        EXPECT_EQ(batches(a, 80), c.expect);
        EXPECT_TRUE(a.d.errors().empty());
    }
}

TEST(Autocue, PrefersTheDownloadedNotesAndSkipsBadFiles) {
    const std::string two_mib(2 * 1024 * 1024, 'a');
    struct Case { const char* name; Notes notes; std::optional<std::string> shows; const char* warns; };
    // Downloaded notes are shown with one line feed added at the end, external ones as they are.
    // "one\r\ntwo\r\n" therefore becomes "one\ntwo\n\n": each CRLF turns into one feed, then the
    // added one follows. Each invalid byte turns into U+FFFD, the bytes EF BF BD. A downloaded
    // file that is blank or too large is passed over with a warning, and the external one is taken
    // if there is one.
    const Case cases[] = {
        {"downloaded only", {"one\ntwo", std::nullopt}, "one\ntwo\n", nullptr},
        {"external only", {std::nullopt, "hand\nwritten"}, "hand\nwritten", nullptr},
        {"both", {"one\ntwo", "hand\nwritten"}, "one\ntwo\n", nullptr},
        {"neither", {}, std::nullopt, nullptr},
        {"downloaded empty", {"", "hand"}, "hand", "is empty"},
        {"downloaded blank", {" \n\t\n", std::nullopt}, std::nullopt, "is empty"},
        {"downloaded 2 MiB", {two_mib, "hand"}, "hand", "is larger than 1 MiB"},
        {"invalid UTF-8", {"caf\xe9 \xff", std::nullopt}, "caf\xef\xbf\xbd \xef\xbf\xbd\n", nullptr},
        {"CRLF", {"one\r\ntwo\r\n", std::nullopt}, "one\ntwo\n\n", nullptr},
        {"external CRLF", {std::nullopt, "one\r\ntwo"}, "one\ntwo", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Autocue a(c.notes);
        // The press is itself a check: without usable notes there is no start button to press.
        EXPECT_EQ(a.d.press("start_button"), c.shows.has_value());
        if (c.shows) {
            a.d.run_frames(1);
            EXPECT_EQ(a.d.text("autocue_text"), c.shows);
            EXPECT_EQ(a.text().color.a, 1);
        }
        if (c.warns) {
            EXPECT_TRUE(a.d.log().contains(c.warns));
        }
        EXPECT_TRUE(a.d.errors().empty());
        EXPECT_NO_THROW(a.d.dump());
    }
}

TEST(Autocue, UsesTheStoredSpeedElseTwo) {
    // The empty optional leaves the setting unwritten, which is the case for the default speed; -1
    // is just its label in the trace.
    for (const std::optional<int> stored : {std::optional<int>(5), std::optional<int>()}) {
        SCOPED_TRACE(stored.value_or(-1));
        drive::Driver d;
        if (stored) d.settings().set_int("autocue_speed_store", *stored);
        write(d.data_folder() / "downloaded_notes.txt", numbered_lines(45));
        d.load("presentation_conf");
        d.run_frames(2);
        ASSERT_TRUE(d.press("start_button"));
        d.run_frames(2);
        const int speed = stored.value_or(2);
        EXPECT_EQ(d.text("autocue_speed_display"), "Speed: " + std::to_string(speed));
        engine::Object& mover = *d.rt().find("autocue_text_obj");
        const float from = mover.transform().local_position().y;
        d.run_for(1);
        // Speed is in units of local height per second: with 5 stored, the text must rise by 5
        // within one second.
        EXPECT_NEAR(mover.transform().local_position().y - from, speed, 0.05f);
    }
}

TEST(Autocue, FasterAtTenSecondsContinuesWithoutAJump) {
    Autocue a({.downloaded = numbered_lines(45)});
    ASSERT_TRUE(a.d.press("start_button"));
    a.d.run_for(10);
    const float before = a.height_at();
    ASSERT_TRUE(a.d.press("speech_autocue+1"));
    a.d.run_frames(1);
    // After 10 s at speed 2 the text has risen about 20 units. A height worked out afresh as speed
    // times elapsed time would leap by about 10 here; one frame at speed 3 moves it by less than
    // 0.05, well inside the tolerance.
    EXPECT_NEAR(a.height_at(), before, 0.1f);
    const float from = a.height_at();
    a.d.run_for(1);
    EXPECT_NEAR(a.height_at() - from, 3, 0.05f);
    EXPECT_EQ(a.d.settings().get_int("autocue_speed_store"), 3);
    EXPECT_EQ(a.d.text("autocue_speed_display"), "Speed: 3");
}

TEST(Autocue, TheBatchAfterASlowDownStartsAtItsStartPoint) {
    Autocue a({.downloaded = numbered_lines(45)});
    ASSERT_TRUE(a.d.press("start_button"));
    a.d.run_for(5);
    ASSERT_TRUE(a.d.press("speech_autocue-1"));
    // Slowing from 2 to 1 makes the first batch last longer, hence the generous limit of 60 s.
    ASSERT_TRUE(a.d.run_until([&] { return first_line(a.text().text()) == "line20"; }, 60));
    a.d.run_frames(2);   // measured
    // A batch starts at minus half its own laid-out height: a text 40 units high starts at -20 and
    // may lie between -20.1 and -19.9 here. An offset carried over from the speed change would
    // fall outside that band.
    EXPECT_LT(a.height_at(), -a.text().laid_out_height() / 2 + 0.1f);
    EXPECT_GT(a.height_at(), -a.text().laid_out_height() / 2 - 0.1f);
}

TEST(Autocue, CloseBringsAFreshCopyThatShowsTheFirstBatchOnce) {
    Autocue a({.downloaded = numbered_lines(45)});
    ASSERT_TRUE(a.d.press("start_button"));
    a.d.run_for(25);   // into the second batch
    // These references turn false once their object is destroyed, so they can be tested after the
    // close, when a plain pointer could not.
    engine::Ref<engine::Object> old = *a.d.rt().find("autocue");
    engine::Ref<engine::Object> collider = *a.d.rt().find("autocue_obj_collider");
    ASSERT_TRUE(a.d.press("close_button"));
    a.d.run_frames(1);
    EXPECT_FALSE(collider) << "the panel's collider goes at once";
    EXPECT_FALSE(a.d.shown("autocue_obj"));
    // The old panel is hidden within a frame of the close but destroyed later, so its reference is
    // checked after this wait.
    a.d.run_for(1.1f);
    EXPECT_FALSE(old);
    engine::Object* copy = a.d.rt().find("autocue(Clone)");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), a.d.rt().find("autocue_canvas"));
    ASSERT_TRUE(a.d.press("start_button"));
    a.d.run_frames(2);
    // The close came during the second batch, so text starting at line0 shows that the copy took
    // over neither the place nor the batch of the old panel.
    EXPECT_EQ(a.d.text("autocue_text"), numbered_lines(20) + "\n");
    EXPECT_EQ(a.d.text("autocue_speed_display"), "Speed: 2");
    EXPECT_TRUE(a.d.shown("autocue_obj_collider"));
    EXPECT_TRUE(a.d.errors().empty());
}

TEST(Autocue, AFinishedSpeechHidesThePanel) {
    drive::Driver d;
    d.settings().set_string("user_email", "speaker@rostrava.example");
    write(d.data_folder() / "downloaded_notes.txt", numbered_lines(45));
    d.load("presentation_conf");
    d.run_frames(2);
    ASSERT_TRUE(d.press("start_button"));
    ASSERT_TRUE(d.press("StartRecording"));
    d.run_for(3);
    // Checks that the panel is still up while the speech is recorded; otherwise the hidden canvas
    // at the end would prove nothing about stopping.
    ASSERT_TRUE(d.shown("autocue_obj"));
    ASSERT_TRUE(d.press("button_stats_stop"));
    d.run_for(1);
    EXPECT_FALSE(d.shown("autocue_canvas"));
}

TEST(AutocueRoleplay, ShowsTheScriptWholeAndNeverBatches) {
    drive::Driver d;
    d.load("sales_pitch");
    d.run_frames(2);
    // The expected text is read from the same resource as the panel's, so rewording the script
    // does not break the test.
    const auto script = engine::find_resources(d.rt())->text("roleplay/sales_pitch_roleplay");
    ASSERT_TRUE(script);
    ASSERT_TRUE(d.press("start_button"));
    d.run_for(0.3f);
    EXPECT_EQ(d.text("autocue_text"), *script);
    // Long enough for a batching autocue to have changed its text.
    d.run_for(60);
    EXPECT_EQ(d.text("autocue_text"), *script);
    ASSERT_TRUE(d.press("close_button"));
    EXPECT_FALSE(d.shown("autocue_obj"));
    EXPECT_TRUE(d.shown("start_pres_desc"));
}

TEST(AutocueRoleplay, AMissingScriptIsLoggedAndTheStartStaysHidden) {
    drive::Driver d;
    const fs::path empty = d.working_directory() / "resources.json";
    write(empty, R"({"format": 1, "name": "resources", "assets": [], "lipsync": [], "controllers": []})");
    // An asset list without the script has to be installed before the load, because the room looks
    // the script up while it starts.
    engine::Resources::install(d.rt(), empty);
    d.load("sales_pitch");
    d.run_frames(2);
    EXPECT_FALSE(d.shown("start_button"));
    EXPECT_TRUE(d.log().contains("The role-play script \"roleplay/sales_pitch_roleplay\" is missing"));
}

}  // namespace
