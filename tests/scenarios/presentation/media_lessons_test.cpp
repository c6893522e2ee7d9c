// The down-the-line interview and the media tour in their scenes, driven as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "drive/driver.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "scenarios/presentation/course_media_down_line.h"
#include "scenarios/presentation/course_media_tour.h"
#include "tests/scenarios/presentation/panels.h"

namespace {

using lesson_test::expect_shown;
using presentation::course_media_down_line;
using presentation::course_media_tour;

// Opens the interview scene with a chosen storage setting and notes file, and waits for its
// resting state: the teleprompter text shown and camera_main off. The setting and the file are in
// place before load(), so the lesson finds them however early it reads them.
struct DownLine {
    drive::Driver d;
    // `notes`: the notes file written into the folder `storage` names, made relative to the
    // device's working directory unless it is absolute.
    explicit DownLine(std::optional<std::string> storage = std::nullopt, std::optional<std::string> notes = std::nullopt) {
        if (storage) {
            d.settings().set_string("internal_storage_location", *storage);
            const std::filesystem::path folder = std::filesystem::path(*storage).is_absolute()
                                                     ? std::filesystem::path(*storage)
                                                     : d.working_directory() / *storage;
            if (notes && !storage->empty()) {
                std::filesystem::create_directories(folder);
                // Binary mode keeps the "\r\n" of the blank-notes case as written on platforms
                // that translate line ends. The unnamed stream closes at the end of this
                // statement, so the text is on disk before the scene loads.
                std::ofstream(folder / "notes.txt", std::ios::binary) << *notes;
            }
        }
        d.load("media_down_line");
        EXPECT_TRUE(d.run_until([&] { return !d.shown("camera_main") && d.shown("Text_scroll_tele"); }, 5.5f));
        d.run_frames(2);
    }
    // The fallback turns a missing text into an ordinary mismatch in the test's output.
    std::string teleprompter() const { return d.text("Text_scroll_tele").value_or("(none)"); }
    // Begins pass `n` (1 to 3) from its speed panel and returns the seconds until it ended.
    float pass(int n) {
        // Passes have to be run in order, because the end of one brings up the speed panel of the
        // next: pass 1 leads to speed_intro2, pass 2 to speed_intro3 and pass 3 to
        // end_scene_canvas. The result is game time, read once the press has returned, and does
        // not depend on how fast the test runs.
        const std::string number = std::to_string(n);
        EXPECT_TRUE(d.press("scroll_speed_" + number));
        EXPECT_TRUE(d.shown("camera_main"));
        const float started = d.rt().time().time;
        const char* after = n == 3 ? "end_scene_canvas" : (n == 1 ? "speed_intro2" : "speed_intro3");
        EXPECT_TRUE(d.run_until([&] { return d.shown(after); }, 120));
        EXPECT_FALSE(d.shown("camera_main"));
        return d.rt().time().time - started;
    }
};

TEST(DownTheLine, TheTextIsTheNotesFileOrThePracticeParagraphs) {
    const std::filesystem::path absolute = std::filesystem::temp_directory_path() / "rostrava_absolute_notes";
    struct Case {
        const char* what;
        std::optional<std::string> storage, notes;
        bool notes_used;
    };
    // One row uses the notes; the others must fall back to the practice text. The absolute row
    // writes a real file at the place its setting names, which shows that such a path is refused
    // and not merely empty. Notes made of spaces and line ends count as no notes.
    const Case cases[] = {
        {"notes", "rostrava_files", "My own notes, to be read aloud.", true},
        {"no setting", std::nullopt, std::nullopt, false},
        {"empty setting", "", "Notes at the root.", false},
        {"absolute setting", absolute.string(), "Notes somewhere else.", false},
        {"no notes file", "rostrava_files", std::nullopt, false},
        {"empty notes", "rostrava_files", "", false},
        {"blank notes", "rostrava_files", " \r\n\t\n", false},
    };
    const auto& paragraphs = course_media_down_line::practice_paragraphs();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DownLine room(c.storage, c.notes);
        EXPECT_EQ(room.teleprompter(), c.notes_used ? *c.notes : paragraphs[0]);
        ASSERT_TRUE(room.d.press("speed1_intro"));
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(n);
            ASSERT_TRUE(room.d.press("scroll_speed_" + std::to_string(n)));
            // Own notes stay the same for all three passes, while the practice text changes with
            // the pass: pass 1 reads paragraphs[0], pass 3 reads paragraphs[2].
            EXPECT_EQ(room.teleprompter(), c.notes_used ? *c.notes : paragraphs[static_cast<std::size_t>(n - 1)]);
            // The result is not checked here; a pass that never ended would show up in the next
            // press or in the closing check of the panels.
            room.d.run_until([&] { return !room.d.shown("camera_main"); }, 120);
        }
        expect_shown(room.d, {"end_scene_canvas"}, {"camera_main"});
    }
    // The absolute folder lies in the system's temporary directory, outside the driver's working
    // directory, so the test removes it itself.
    std::filesystem::remove_all(absolute);
}

TEST(DownTheLine, ThreePassesOverATextOf500EndAtTheirSpeeds) {
    DownLine room;
    // The expected times below hold for this height alone, so a change in text layout fails here
    // first.
    EXPECT_EQ(room.d.get<engine::Text>("Text_scroll_tele")->laid_out_height(), 500);
    expect_shown(room.d, {"scene_intro"}, {"speed_intro1", "speed_intro2", "speed_intro3", "end_scene_canvas", "camera_main"});
    ASSERT_TRUE(room.d.press("speed1_intro"));
    expect_shown(room.d, {"speed_intro1"}, {"scene_intro"});
    const float frame = room.d.dt();
    struct Row {
        int pass;
        float seconds;
        const char* next;
    };
    // The fast pass moves 14 a second, so 35.36 seconds is a travel of about 495. The same travel
    // in 55 and 82.5 seconds means 9 and 6 a second. A pass can end only on a frame, hence the
    // tolerance of one and a half frames.
    for (const Row& r : {Row{1, 55, "speed_intro2"}, Row{2, 35.36f, "speed_intro3"}, Row{3, 82.5f, "end_scene_canvas"}}) {
        SCOPED_TRACE(r.pass);
        EXPECT_NEAR(room.pass(r.pass), r.seconds, 1.5f * frame);
        EXPECT_TRUE(room.d.shown(r.next));
        EXPECT_FALSE(room.d.shown("speed_intro" + std::to_string(r.pass)));
    }
    room.d.run_for(2);
    expect_shown(room.d, {"end_scene_canvas"}, {"camera_main", "speed_intro1", "speed_intro2", "speed_intro3"});
}

// A frame of a whole second steps the fast pass from 7.2 below its end to 6.8 past it.
TEST(DownTheLine, ALongFrameCannotStepOverTheEnd) {
    DownLine room;
    ASSERT_TRUE(room.d.press("speed1_intro"));
    room.pass(1);
    ASSERT_TRUE(room.d.press("scroll_speed_2"));
    // At 14 a second, 35.2 seconds bring the text to 492.8, just short of the normal end at 35.36
    // seconds. The next check makes sure the pass is still running, as the long frame would
    // otherwise prove nothing.
    room.d.run_for(35.2f);
    ASSERT_TRUE(room.d.shown("camera_main"));
    // This runs a single frame with a step of one second, in place of the driver's usual dt(). The
    // frame after it gives the lesson time to switch panels.
    room.d.rt().frame(1.0f);
    room.d.run_frames(1);
    expect_shown(room.d, {"speed_intro3"}, {"camera_main"});
}

// Opens the media tour at its intro panel and measures it by two visible events: the fade sphere
// appearing and the guide's voice starting. until_fade() and until_voice() return at once if their
// event already holds, so a caller first makes sure that the previous one is over.
struct Tour {
    drive::Driver d;
    course_media_tour* lesson = nullptr;
    Tour() {
        d.load("media_tour");
        EXPECT_TRUE(d.run_until([&] { return d.shown("intro_panel") && d.shown("media_qtv_studio_env"); }, 5.5f));
        d.run_frames(2);
        lesson = d.get<course_media_tour>("course_media_tour");
    }
    engine::AudioSource& guide() { return *d.get<engine::AudioSource>("audio_guide_source"); }
    float now() const { return d.rt().time().time; }
    // Runs until the sphere shows (a transition was requested) and returns when.
    float until_fade() {
        EXPECT_TRUE(d.run_until([&] { return d.shown("sphere_fade"); }, 120));
        return now();
    }
    float until_voice() {
        EXPECT_TRUE(d.run_until([&] { return guide().is_playing(); }, 120));
        return now();
    }
};

TEST(MediaTour, EachVoiceOverFollowsSixSecondsAfterTheLastRequest) {
    Tour tour;
    expect_shown(tour.d, {"intro_panel", "media_qtv_studio_env"}, {"media_radio_env", "media_press_env", "media_down_line_env", "sphere_fade"});
    ASSERT_TRUE(tour.d.press("start_scene"));
    const float started = tour.now();
    EXPECT_NEAR(tour.until_voice() - started, 2, 2 * tour.d.dt());
    // The tour starts in the studio, so these are the three places reached by a transition. With
    // the first voice-over there are four in all, and the fade after the fourth leaves the scene.
    const char* shown_after[] = {"media_radio_env", "media_press_env", "media_down_line_env"};
    for (int stop = 0; stop < 3; ++stop) {
        SCOPED_TRACE(stop);
        // One round runs from the end of a voice-over through 1 second of waiting to the fade
        // request, then 6 seconds to the next voice. Each time is seen at a frame's end, so two
        // frames of slack cover both readings.
        EXPECT_TRUE(tour.d.run_until([&] { return !tour.guide().is_playing(); }, 120));
        const float ended = tour.now();
        const float requested = tour.until_fade();
        EXPECT_NEAR(requested - ended, 1, 2 * tour.d.dt());
        EXPECT_NEAR(tour.until_voice() - requested, 6, 2 * tour.d.dt());
        // The next round depends on this too: with the sphere still up, until_fade() would return
        // immediately with a wrong time.
        EXPECT_FALSE(tour.d.shown("sphere_fade")) << "cleared before the next voice-over";
        EXPECT_EQ(tour.lesson->env_number, stop + 1) << "one switch per transition";
        EXPECT_TRUE(tour.d.shown(shown_after[stop]));
        for (const char* env : course_media_tour::environment_names()) {
            if (std::string(env) != shown_after[stop]) {
                EXPECT_FALSE(tour.d.shown(env)) << env;
            }
        }
    }
    EXPECT_TRUE(tour.d.run_until([&] { return !tour.guide().is_playing(); }, 120));
    const float requested = tour.until_fade();
    EXPECT_TRUE(tour.d.run_until([&] { return tour.d.active_scene() == "main_room_1"; }, 10));
    // A fade that rises from 0 to 1 at fade_per_second needs 1 / fade_per_second seconds, and the
    // scene change is expected at that point.
    EXPECT_NEAR(tour.now() - requested, 1.0f / course_media_tour::fade_per_second, 3 * tour.d.dt())
        << "the main room loads at the darkest moment";
}

TEST(MediaTour, SkippingAVoiceOverDarkensASecondLater) {
    Tour tour;
    ASSERT_TRUE(tour.d.press("start_scene"));
    tour.until_voice();
    // Half a second in, the voice is still speaking, so the fade must come from the skip. The wait
    // of 1 second is the same as after a voice-over that ends by itself.
    tour.d.run_for(0.5f);
    ASSERT_TRUE(tour.d.press("skip_scene"));
    const float skipped = tour.now();
    EXPECT_NEAR(tour.until_fade() - skipped, 1, 2 * tour.d.dt());
}

TEST(MediaTour, AMissingClipMovesOnAfterOneSecond) {
    Tour tour;
    // The clip is taken away before the start, so the lesson meets the gap at its first
    // voice-over. The usual 2 seconds before the voice and the 1 second after it remain, which
    // puts the fade at 3 seconds.
    tour.lesson->guide_audio[0] = nullptr;
    ASSERT_TRUE(tour.d.press("start_scene"));
    const float started = tour.now();
    EXPECT_NEAR(tour.until_fade() - started, 2 + 1, 3 * tour.d.dt());
    EXPECT_FALSE(tour.guide().is_playing());
    EXPECT_TRUE(tour.d.errors().empty());
}

}  // namespace
