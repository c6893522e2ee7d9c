// The interview scenario videos in "int_scenario", driven as a user would.
#include <gtest/gtest.h>

#include <string>

#include "drive/driver.h"
#include "platform/sim/media_host_files.h"
#include "scenarios/business/course_interview_scenes.h"
#include "tests/scenarios/presentation/panels.h"

namespace {

using lesson_test::expect_shown;
using web::sim::Response;

// Loads the scene and runs a single frame, so a test starts at the intro before any clip has been
// asked for. Clips must be registered with serve_clip before the press that requests them.
struct InterviewRoom {
    drive::Driver d;

    InterviewRoom() {
        d.load("int_scenario");
        d.run_frames(1);
    }
    // Built from the configured media host, since the same string is used to register the response
    // and to compare with the player's address. clip(3) ends in int_sce_clip3.mp4.
    std::string clip(int k) const { return d.rt().config().media_host + "/app_media/int/scenario/int_sce_clip" + std::to_string(k) + ".mp4"; }
    // Clip k lasts `ms` and arrives after `latency` s.
    void serve_clip(int k, std::uint32_t ms, float latency = 0) {
        d.web().on_get(clip(k), Response::bytes(engine::sim::mp4_of_length(ms)).after_seconds(latency));
    }
    engine::VideoPlayer& player() { return *d.get<engine::VideoPlayer>("scrMedia"); }
    static std::string panel(int k) { return "scene_desc" + std::to_string(k); }
};

// After clip k its panel k comes up (the lesson's Next hides it again), after clip 9 the finish.
TEST(InterviewScenes, EachClipsEndShowsTheNextPanelAndTheLastTheFinishOnly) {
    InterviewRoom room;
    for (int k = 1; k <= 9; ++k) room.serve_clip(k, 500);
    expect_shown(room.d, {"intro_desc"}, {"main_nav_buttons", "scene_desc0", "button_finish", "loading_video"});
    // This press only opens scene_desc0 and requests nothing, so clip k belongs to press k + 1.
    ASSERT_TRUE(room.d.press("next_scene"));
    expect_shown(room.d, {"scene_desc0", "main_nav_buttons"}, {"intro_desc"});
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(room.d.press("next_scene"));
        EXPECT_EQ(room.player().address(), room.clip(k));
        // While a clip runs, the panel before it is hidden: clip 1 hides scene_desc0, clip 9 hides
        // scene_desc8. The buttons are hidden too, so the user cannot skip ahead.
        expect_shown(room.d, {}, {InterviewRoom::panel(k - 1), "main_nav_buttons"});
        ASSERT_TRUE(room.d.run_until([&] { return room.player().state() == engine::VideoState::end; }, 2));
        // The extra frame lets the lesson see the player's end state and change the panels.
        room.d.run_frames(1);
        if (k < 9) {
            expect_shown(room.d, {InterviewRoom::panel(k), "main_nav_buttons"}, {"button_finish"});
        } else {
            expect_shown(room.d, {"button_finish"}, {"main_nav_buttons"});
        }
        // The panels are numbered 0 to 8. After clip 9 no number equals k, so all nine of them
        // must be hidden.
        for (int other = 0; other < 9; ++other) {
            if (other != k) {
                EXPECT_FALSE(room.d.shown(InterviewRoom::panel(other))) << other;
            }
        }
    }
    ASSERT_TRUE(room.d.press("button_finish"));
    room.d.run_frames(2);
    EXPECT_EQ(room.d.active_scene(), "main_room_1");
    EXPECT_TRUE(room.d.errors().empty());
}

TEST(InterviewScenes, ThePlayersErrorShowsThePanelOnlyOnceAClipWasAskedFor) {
    InterviewRoom room;
    const std::string broken = room.d.rt().config().media_host + "/app_media/int/broken.mp4";
    room.d.web().on_get(broken, Response::status(404));
    room.player().load(broken);   // as a source set in the scene would
    room.d.run_frames(3);
    ASSERT_EQ(room.player().state(), engine::VideoState::error);
    // The player is already in its error state here, but the lesson has not asked for a clip, so
    // the panel must stay away.
    EXPECT_FALSE(room.d.shown("loading_error"));

    room.d.web().on_get(room.clip(1), Response::status(404));
    ASSERT_TRUE(room.d.press("next_scene"));
    room.d.run_frames(3);
    EXPECT_FALSE(room.d.shown("loading_error")) << "the first press only shows the first panel";
    ASSERT_TRUE(room.d.press("next_scene"));
    room.d.run_frames(3);
    expect_shown(room.d, {"loading_error"}, {"main_nav_buttons", "scene_desc1"});
    // The error state lasts, so two more seconds of frames check that the panel stays up and the
    // navigation does not come back.
    room.d.run_for(2);
    expect_shown(room.d, {"loading_error"}, {"main_nav_buttons"});
}

TEST(InterviewScenes, OfflineTheLoadingSignShowsUntilTheClipPlays) {
    InterviewRoom room;
    room.serve_clip(1, 5000, 1);
    // This changes only what the device reports about its connection. The simulated web still
    // answers, so the clip can arrive and clear the sign.
    room.d.android().reachable = false;
    room.d.run_frames(1);
    EXPECT_TRUE(room.d.shown("loading_video"));
    room.d.press("next_scene");
    room.d.press("next_scene");
    // The clip arrives 1 s after it is requested, so at 0.5 s nothing can be playing yet.
    room.d.run_for(0.5f);
    EXPECT_TRUE(room.d.shown("loading_video"));
    ASSERT_TRUE(room.d.run_until([&] { return room.player().is_playing(); }, 2));
    room.d.run_frames(1);
    EXPECT_FALSE(room.d.shown("loading_video"));
}

TEST(InterviewScenes, RestingInTheEndChangesNothingAndANewClipAdvancesOnce) {
    InterviewRoom room;
    room.serve_clip(1, 500);
    room.serve_clip(2, 500, 1);
    room.d.press("next_scene");
    room.d.press("next_scene");
    ASSERT_TRUE(room.d.run_until([&] { return room.d.shown("scene_desc1"); }, 2));
    auto* lesson = room.d.get<business::course_interview_scenes>("course_interview_scenes");
    // The player rests at the end of clip 1 for all these frames. A lesson that acted on the state
    // in each frame, and not once per clip, would run on to scene_desc2 or the finish.
    room.d.run_for(2);
    EXPECT_EQ(lesson->trig, 2);
    expect_shown(room.d, {"scene_desc1", "main_nav_buttons"}, {"button_finish", "scene_desc2"});

    ASSERT_TRUE(room.d.press("next_scene"));
    // Clip 2 takes 1 s to arrive, so at 0.5 s the end of clip 1 must not be taken for the end of
    // clip 2.
    room.d.run_for(0.5f);
    expect_shown(room.d, {}, {"scene_desc1", "scene_desc2", "main_nav_buttons"});
    ASSERT_TRUE(room.d.run_until([&] { return room.d.shown("scene_desc2"); }, 3));
    EXPECT_EQ(lesson->scene_num, 1);
    EXPECT_FALSE(room.d.shown("scene_desc1"));
}

}  // namespace
