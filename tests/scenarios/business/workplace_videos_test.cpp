// The workplace video lessons in "mws_saying_no" and "mws_angry_customer", driven as a user would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/driver.h"
#include "platform/sim/media_host_files.h"
#include "scenarios/business/course_mws_saying_no.h"
#include "tests/scenarios/presentation/panels.h"

namespace {

using lesson_test::expect_shown;
using web::sim::Response;

// A workplace scene one frame after loading, with shortcuts to its video player and countdown. A
// test registers the responses it wants, presses "next_scenario" until a video is asked for, then
// advances simulated time and reads the player's state next to the panels. The player belongs to
// the scene, so its state and the lesson's panels can be compared at the same moment.
struct WorkplaceRoom {
    drive::Driver d;

    explicit WorkplaceRoom(const char* scene) {
        d.load(scene);
        d.run_frames(1);
    }
    // Responses are matched by full address, so paths need the configured media host in front.
    std::string address(const std::string& path) const { return d.rt().config().media_host + path; }
    // Every video of the lesson lasts `ms`.
    void serve_videos(const char* prefix, int count, std::uint32_t ms) {
        // Videos are numbered from 1, as in "...1.mp4". Call this before the press that asks for a
        // video, or the request is answered without the chosen length.
        for (int n = 1; n <= count; ++n)
            d.web().on_get(address(std::string(prefix) + std::to_string(n) + ".mp4"), Response::bytes(engine::sim::mp4_of_length(ms)));
    }
    engine::VideoPlayer& player() { return *d.get<engine::VideoPlayer>("scrMedia"); }
    bool ended() { return player().state() == engine::VideoState::end; }
    bool playing() { return player().is_playing(); }
    // The placeholder makes a missing text fail a comparison readably instead of passing for an
    // empty countdown.
    std::string timer() { return d.text("scene_timer").value_or("(hidden)"); }
};

constexpr const char* saying_no = "/app_media/mws/mws-saying-no-";
constexpr const char* angry = "/app_media/mws/mws-saying-angry-customer-";

// Samples the countdown at moments where the seconds left end in one half, which tells rounding to
// even from rounding up or cutting off.
TEST(WorkplaceVideos, TheCountdownFallsByHalvesToEvenAndHidesAtTheEnd) {
    WorkplaceRoom room("mws_saying_no");   // the media host's first video lasts 25 s
    room.d.press("next_scenario");
    room.d.press("next_scenario");
    ASSERT_TRUE(room.d.run_until([&] { return room.d.shown("timing_text"); }, 3));
    EXPECT_EQ(room.timer(), "25");
    struct Sample { float after; const char* shows; };
    // 24.5 and 22.5 go down to the even 24 and 22, 23.5 up to 24.
    const Sample samples[] = {{0.5f, "24"}, {1.5f, "24"}, {2.5f, "22"}, {3.25f, "22"}, {10, "15"}};
    float at = 0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.after);
        // Sample times count from the start of the video, so this runs just the difference: from
        // 0.5 to 1.5 it advances 1 s. At 3.25 s there are 21.75 s left, shown as 22.
        room.d.run_for(s.after - at);
        at = s.after;
        EXPECT_EQ(room.timer(), s.shows);
    }
    // At the last sample 15 s are left. Zero appears when about 0.5 s remains, some 14.5 s later,
    // which fits in the 16 s limit.
    ASSERT_TRUE(room.d.run_until([&] { return room.timer() == "0"; }, 16));
    // A zero on the display isn't the end: the panel stays for the last half second and goes when
    // the video itself ends.
    EXPECT_TRUE(room.d.shown("timing_text"));
    ASSERT_TRUE(room.d.run_until([&] { return !room.d.shown("timing_text"); }, 1));
    expect_shown(room.d, {"scene_desc1", "main_nav_buttons"}, {"loading_video"});
}

// The file lasts 30 s while the countdown still begins at 25, so the two ends fall 5 s apart. The
// display must stop at zero, and the next panel must wait for the real end.
TEST(WorkplaceVideos, AVideoLongerThanItsNominalLengthCountsZeroUntilItEnds) {
    WorkplaceRoom room("mws_saying_no");
    room.d.web().on_get(room.address(std::string(saying_no) + "1.mp4"), Response::bytes(engine::sim::mp4_of_length(30000)));
    room.d.press("next_scenario");
    room.d.press("next_scenario");
    ASSERT_TRUE(room.d.run_until([&] { return room.d.shown("timing_text"); }, 3));
    // 25 - 24.25 leaves 0.75, which rounds to 1.
    room.d.run_for(24.25f);
    EXPECT_EQ(room.timer(), "1");
    // Now 25.75 s have passed. Without a lower limit the display would show -1 here.
    room.d.run_for(1.5f);
    EXPECT_EQ(room.timer(), "0");
    // At 29.75 s the video is still running, so the description must not be shown yet; the end
    // comes 0.25 s later, within the 1 s limit below.
    room.d.run_for(4);
    EXPECT_EQ(room.timer(), "0");
    EXPECT_FALSE(room.d.shown("scene_desc1"));
    ASSERT_TRUE(room.d.run_until([&] { return !room.d.shown("timing_text"); }, 1));
    EXPECT_TRUE(room.d.shown("scene_desc1"));
}

// Each video's end shows the next description and the Next group by itself.
TEST(WorkplaceVideos, EachEndShowsTheNextPanelWithoutAPress) {
    struct Case {
        const char* scene;
        const char* prefix;
        int videos;
        // The scenes differ here: the second press starts the first video in one, the third press
        // in the other.
        int presses_to_first_video;
        std::vector<std::string> at_last_end;
    };
    const Case cases[] = {
        {"mws_saying_no", saying_no, 6, 2, {"quiz_info"}},
        {"mws_angry_customer", angry, 3, 3, {"button_finish"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        WorkplaceRoom room(c.scene);
        // One-second videos keep the wait for an end well inside the 3 s limit below.
        room.serve_videos(c.prefix, c.videos, 1000);
        for (int i = 0; i < c.presses_to_first_video; ++i) ASSERT_TRUE(room.d.press("next_scenario"));
        for (int n = 1; n <= c.videos; ++n) {
            SCOPED_TRACE(n);
            // The address is read right after the press, with no frame run, so the press itself
            // must hand the video to the player.
            EXPECT_EQ(room.player().address(), room.address(c.prefix + std::to_string(n) + ".mp4"));
            // While video n plays, the description that led to it, number n - 1, and the Next
            // group are hidden.
            expect_shown(room.d, {}, {"main_nav_buttons", "scene_desc" + std::to_string(n - 1)});
            ASSERT_TRUE(room.d.run_until([&] { return room.ended(); }, 3));
            // The player reaches its end state first; one more frame lets the lesson react to it.
            room.d.run_frames(1);
            // The last video has no description after it. What follows it is the scene's own
            // at_last_end panel, checked after the loop.
            if (n == c.videos) break;
            expect_shown(room.d, {"scene_desc" + std::to_string(n), "main_nav_buttons"}, {"timing_text"});
            ASSERT_TRUE(room.d.press("next_scenario"));
        }
        expect_shown(room.d, c.at_last_end, {"main_nav_buttons", "timing_text"});
        EXPECT_TRUE(room.d.errors().empty());
    }
}

// Plays the lesson through to its quiz, then answers the first `right` questions correctly and the
// rest wrongly. The four scores lie on both sides of each change of wording: 3 to 4 and 5 to 6.
TEST(WorkplaceVideos, TheSayingNoQuizRatesTheRightAnswers) {
    struct Case { int right; const char* words; };
    const Case cases[] = {{3, "Repeat the exercise"}, {4, "Try one more time"}, {5, "Try one more time"}, {6, "Scenario Complete"}};
    const int right_answer[] = {2, 1, 2, 3, 2, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        WorkplaceRoom room("mws_saying_no");
        room.serve_videos(saying_no, 6, 200);
        // This press leads to the first description; the presses in the loop then start videos 1
        // to 6.
        room.d.press("next_scenario");
        for (int n = 1; n <= 6; ++n) {
            ASSERT_TRUE(room.d.press("next_scenario")) << n;
            // A press hides the Next group, so seeing it again means that this video has ended.
            // The sixth video brings the quiz panel instead.
            ASSERT_TRUE(room.d.run_until([&] { return room.d.shown(n < 6 ? "main_nav_buttons" : "quiz_info"); }, 3)) << n;
        }
        ASSERT_TRUE(room.d.press("next_scenario"));
        EXPECT_EQ(room.d.text("Text_question"), "I should have more time next week, can you ask me again then");
        EXPECT_EQ(room.d.text("Text_answer2"), "The raincheck 'no'");
        for (int q = 0; q < 6; ++q) {
            // The formula turns a right answer into a wrong one that still has a button: 1 becomes
            // 2, 2 becomes 3 and 3 becomes 1.
            const int answer = q < c.right ? right_answer[q] : right_answer[q] % 3 + 1;
            ASSERT_TRUE(room.d.press("answer" + std::to_string(answer) + "_button")) << q;
        }
        expect_shown(room.d, {"finish_scene"}, {"q_a_canvas"});
        EXPECT_EQ(room.d.text("result_text"), c.words);
        EXPECT_EQ(room.d.text("result_num"), std::to_string(c.right) + " / 6");
        // The first answer is right in every case, so the first sphere is always green. The last
        // sphere is green at a score of 6 and red otherwise.
        const auto* first = room.d.get<engine::Renderer>("correct_sphere0");
        EXPECT_EQ(first->material->color, (engine::Color{0, 0.651f, 0.158f, 1}));
        const auto* last = room.d.get<engine::Renderer>("correct_sphere5");
        EXPECT_EQ(last->material->color, c.right == 6 ? (engine::Color{0, 0.651f, 0.158f, 1}) : (engine::Color{0.8f, 0, 0, 1}));
        EXPECT_FALSE(room.d.shown("correct_ans")) << "the quiz has no chime";
    }
}

// Only a video the lesson asked for can fail: an error of the player before that shows nothing.
TEST(WorkplaceVideos, ThePlayersErrorShowsThePanelOnlyOnceAVideoWasAskedFor) {
    // The presses stop one short of the first video, at the description before it.
    struct Case { const char* scene; const char* prefix; int presses_to_description; };
    const Case cases[] = {{"mws_saying_no", saying_no, 1}, {"mws_angry_customer", angry, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        WorkplaceRoom room(c.scene);
        for (int i = 0; i < c.presses_to_description; ++i) room.d.press("next_scenario");
        const std::string broken = room.address("/app_media/mws/broken.mp4");
        // Both addresses fail, but for different askers: the test itself loads the broken one, the
        // lesson asks for the first video of its series.
        room.d.web().on_get(broken, Response::status(404));
        room.d.web().on_get(room.address(std::string(c.prefix) + "1.mp4"), Response::status(404));
        // Loading straight into the player bypasses the lesson, so the player is in error without
        // the lesson having requested anything.
        room.player().load(broken);
        room.d.run_frames(3);
        // Without this check the absent error panel below would prove nothing, since the player
        // might not have failed yet.
        ASSERT_EQ(room.player().state(), engine::VideoState::error);
        expect_shown(room.d, {"scene_desc0"}, {"loading_error"});
        // The same kind of failure now follows a request by the lesson, so the panel must appear
        // and the countdown must not.
        ASSERT_TRUE(room.d.press("next_scenario"));
        room.d.run_frames(3);
        expect_shown(room.d, {"loading_error"}, {"main_nav_buttons", "timing_text"});
    }
}

TEST(WorkplaceVideos, OfflineTheLoadingSignShowsFromTheStartUntilAVideoPlays) {
    WorkplaceRoom room("mws_angry_customer");
    // This changes what the device reports about its connection; the simulated media host goes on
    // answering, which is why the video can still play below.
    room.d.android().reachable = false;
    room.d.run_frames(1);
    EXPECT_TRUE(room.d.shown("loading_video"));
    // The third press starts this scene's first video; the first two pass through its opening
    // panels.
    for (int i = 0; i < 3; ++i) room.d.press("next_scenario");
    ASSERT_TRUE(room.d.run_until([&] { return room.playing(); }, 3));
    room.d.run_frames(1);
    expect_shown(room.d, {"timing_text"}, {"loading_video"});
}

}  // namespace
