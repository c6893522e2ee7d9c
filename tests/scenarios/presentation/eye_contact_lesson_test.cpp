// The eye-contact lesson in its scenes, driven as a user would: the steps that move on by
// themselves, the three gaze games played with the gaze pointer, and the heatmap.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "drive/driver.h"
#include "platform/ui.h"
#include "scenarios/presentation/course_eye_contact.h"
#include "scenarios/presentation/heatmap_game.h"
#include "scenarios/presentation/heatmap_game2.h"
#include "scenarios/presentation/heatmap_game3.h"
#include "tests/scenarios/presentation/panels.h"

namespace {

using lesson_test::expect_shown;

// The room drives one scene that has this lesson, the public one by default. Its helpers reach
// each game either by playing through the steps or by setting the step counter, and they measure
// gaze in frames, not seconds.
struct EyeContactRoom {
    drive::Driver d;
    presentation::course_eye_contact* lesson = nullptr;

    explicit EyeContactRoom(const char* scene = "pub_eye_contact") {
        d.load(scene);
        EXPECT_TRUE(d.run_until([&] { return d.shown("text_info1"); }, 5.5f));
        lesson = d.get<presentation::course_eye_contact>("course_eye_contact");
    }
    void next() { ASSERT_TRUE(d.press("continue_chapter")) << "at trigger " << lesson->trigger(); }
    void through_fade() {
        // The sphere must be seen first, or the wait for its going could be met before the fade
        // begins. A failure here ends only this helper, not the test.
        ASSERT_TRUE(d.run_until([&] { return d.shown("Sphere_fade"); }, 1));
        ASSERT_TRUE(d.run_until([&] { return !d.shown("Sphere_fade"); }, 3));
    }
    // Frames until pred holds, at most `limit`; -1 when it never did.
    int frames_until(const std::function<bool()>& pred, int limit) {
        // A frame is run before each test of pred, so the smallest result is 1, even if pred held
        // already on entry.
        for (int n = 1; n <= limit; ++n) {
            d.run_frames(1);
            if (pred()) return n;
        }
        return -1;
    }
    // Neither the renderer nor its material is checked, so the target must exist under this name
    // in the loaded scene.
    float alpha(const char* target) { return d.get<engine::Renderer>(target)->material->color.a; }

    // From the open office to the first game: the hall behind the fade, its description, the game.
    presentation::heatmap_game& to_game1() {
        next();
        next();
        next();
        through_fade();
        // This press leaves the tips at once instead of waiting for them to move on by themselves.
        // The second one starts the game.
        next();
        next();
        d.run_frames(1);   // the game sets itself up as it begins
        EXPECT_TRUE(d.shown("heatmap_game1"));
        return *d.get<presentation::heatmap_game>("heatmap_game1");
    }
    // From the start of step `fade_step` (its fade to the game's room) to the game shown.
    void to_game_after_fade(int fade_step) {
        // The press that follows performs the step written here, so the steps before it are not
        // run and leave nothing behind for the game under test.
        lesson->counter = fade_step;
        next();
        through_fade();
        // After step 12 the office's Next button comes up a little later than the end of the fade.
        // Without this wait the press below could find no button.
        if (fade_step == 12) {
            ASSERT_TRUE(d.run_until([&] { return d.shown("nav_buttons_office"); }, 1));
        }
        next();
        d.run_frames(1);
    }
    // Looks at the shown target until it is gone; the frames that took.
    int drain(const char* target) {
        // The gaze stays on the target afterwards, so callers that need it away call gaze_off
        // themselves. A target that outlasts 400 frames gives -1.
        EXPECT_TRUE(d.gaze(target)) << target;
        return frames_until([&] { return !d.shown(target); }, 400);
    }
};

TEST(EyeContactLesson, TheTipsMoveOnToTheFirstGameAfter52SecondsUnlessTheUserPressedFirst) {
    for (const bool early : {false, true}) {
        SCOPED_TRACE(early ? "Next after 10 s" : "no press");
        EyeContactRoom room;
        room.next();
        room.next();
        room.next();   // 3: into the grey hall
        room.through_fade();
        expect_shown(room.d, {"env_grey_conf", "canvas_eye_contact_tips"}, {"env_open_office", "quotes"});
        if (early) {
            room.d.run_for(10);
            room.next();
        }
        // Both cases reach 50.5 s after the fade was seen to end, and the next run 51.1 s. The
        // step must come between the two, so the 52 s begin before the fade is over.
        room.d.run_for(52 - (early ? 10 : 0) - 1.5f);
        EXPECT_EQ(room.lesson->trigger(), early ? 5 : 4);
        room.d.run_for(0.6f);
        // With an early press the trigger is at 5 already. If the timed move were still pending it
        // would perform one more step and make this 6.
        EXPECT_EQ(room.lesson->trigger(), 5) << "E1 performs step 4 once, or not at all";
        expect_shown(room.d, {"text_game_desc1"}, {"canvas_eye_contact_tips", "heatmap_game1"});
    }
}

TEST(EyeContactLesson, GameOneSmallTargetsTakeFiftyFramesOfGazeAndLookingAwayHoldsTheirFade) {
    EyeContactRoom room;
    auto& game = room.to_game1();
    EXPECT_NEAR(room.drain("target0"), 50, 1);
    // The next target can be shown before the game is ready to take a gaze on it. The tests wait
    // for trigger_hov to return to 0 before they count frames.
    ASSERT_TRUE(room.d.run_until([&] { return game.trigger_hov == 0; }, 2));
    EXPECT_GE(room.alpha("target1"), 0.999f);
    ASSERT_TRUE(room.d.gaze("target1"));
    room.d.run_frames(20);
    room.d.gaze_off();
    const float held = room.alpha("target1");
    // Fifty frames for a whole fade means 0.02 a frame, so 20 frames take 0.4 and leave 0.6.
    EXPECT_NEAR(held, 0.6f, 0.03f);
    room.d.run_frames(30);
    // The comparison is exact, as nothing may change while the gaze is away. The remaining 0.6 at
    // 0.02 a frame then gives the 30 frames expected below.
    EXPECT_EQ(room.alpha("target1"), held);
    EXPECT_NEAR(room.drain("target1"), 30, 1) << "the fade resumes where it stopped";
}

TEST(EyeContactLesson, GameOnePeopleEarnOnlyWhenTheGazeMovesFromOneToAnotherAndFiveHundredEndTheGame) {
    EyeContactRoom room;
    auto& d = room.d;
    auto& game = room.to_game1();
    // The people appear only after all six small targets have been cleared, one after the other.
    for (int i = 0; i < 6; ++i) {
        const std::string name = "target" + std::to_string(i);
        ASSERT_TRUE(d.run_until([&] { return d.shown(name) && game.trigger_hov == 0; }, 2)) << name;
        ASSERT_GT(room.drain(name.c_str()), 0) << name;
    }
    d.run_frames(1);
    expect_shown(d, {"target_big0", "target_big3", "heatmap_score_text"}, {"target5"});
    const auto drain_person = [&](int n) {
        EXPECT_TRUE(d.gaze("target_big" + std::to_string(n)));
        // For person n, drop_below_alpha becomes n + 1 once they are drained. Stage 3 is accepted
        // as well because the score can pass 500 and end the game before the person is drained,
        // and the wait would then run out.
        EXPECT_GT(room.frames_until([&] { return game.drop_below_alpha == n + 1 || game.stage == 3; }, 300), 0);
        d.gaze_off();
    };
    drain_person(0);
    const int first = game.score_num;
    EXPECT_NEAR(first, 116, 3);
    EXPECT_EQ(d.text("heatmap_score_text"), std::to_string(first) + " / 500");
    d.run_frames(60);
    ASSERT_TRUE(d.gaze("target_big0"));
    // A new look at the person drained last, even after a pause of 60 frames, must leave the score
    // alone. Only a change of person earns again.
    d.run_frames(60);
    EXPECT_EQ(game.score_num, first) << "the person drained last earns nothing again";
    d.gaze_off();
    drain_person(1);
    EXPECT_GT(game.score_num, first + 100);
    // The last person drained was number 1, so starting from 0 makes every round a change of
    // person. At about 116 points each, five people are needed to pass 500, two of them done
    // already; the bound of 8 ends the loop if the score stalls.
    for (int n = 0; game.stage != 3 && n < 8; ++n) drain_person(n % 4);
    d.run_frames(1);
    EXPECT_EQ(room.lesson->trigger(), 7) << "over 500 performs step 6 once";
    EXPECT_GT(game.score_num, 500);
    expect_shown(d, {"finish_heatmap_game"}, {"heatmap_game1", "heatmap_score_text", "target_big0"});
}

TEST(EyeContactLesson, GameTwoTheAskerTakesThreeTimesTheGazeAndTheFourthPassEndsTheGame) {
    EyeContactRoom room;
    auto& d = room.d;
    room.to_game_after_fade(9);
    auto& game = *d.get<presentation::heatmap_game2>("heatmap_game2");
    expect_shown(d, {"env_interview", "target0"}, {"text_game_desc2", "target1"});
    int asker = 0, listener = 0;
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE("pass " + std::to_string(pass) + ", target " + std::to_string(i));
            const std::string name = "target" + std::to_string(i);
            // The same four names come back in each pass, so the target has to be shown again and
            // ready before it is drained.
            ASSERT_TRUE(d.run_until([&] { return d.shown(name) && game.trigger_hov == 0; }, 2));
            const int frames = room.drain(name.c_str());
            if (pass == 0 && i == 0) asker = frames;
            if (pass == 0 && i == 1) listener = frames;
            // The very last of the 16 targets is left out of this check because draining it may
            // end the game in the same frame. Up to then the lesson must stay at 11.
            if (pass < 3 || i < 3) {
                EXPECT_EQ(room.lesson->trigger(), 11);
            }
        }
    }
    // The asker's target comes first in a pass. Its 250 frames are three times the listener's 83,
    // since 250 / 3 is about 83.3.
    EXPECT_NEAR(asker, 250, 2);
    EXPECT_NEAR(listener, 83, 2);
    d.run_frames(1);
    EXPECT_EQ(room.lesson->trigger(), 12);
    expect_shown(d, {"finish_heatmap_game"}, {"heatmap_game2"});
}

TEST(EyeContactLesson, GameThreeStaringStopsScoringUntilTheGazeLeavesForAFrame) {
    EyeContactRoom room;
    auto& d = room.d;
    room.to_game_after_fade(12);
    auto& game = *d.get<presentation::heatmap_game3>("heatmap_game3");
    expect_shown(d, {"office", "avatar_small_office", "target_big0", "stage2_score_obj"}, {"text_game_desc3"});
    ASSERT_TRUE(d.gaze("target_big0"));
    EXPECT_NEAR(room.frames_until([&] { return game.drop_below_alpha == 0; }, 400), 238, 2);
    const int drained = game.score_num;
    // The gaze has not moved since the target was drained, so 100 more frames must add nothing.
    d.run_frames(100);
    EXPECT_EQ(game.score_num, drained);
    d.gaze_off();
    // One frame without gaze is enough to end the stare. After it each frame of gaze earns one
    // point again, so five frames add exactly 5.
    d.run_frames(1);
    ASSERT_TRUE(d.gaze("target_big0"));
    d.run_frames(5);
    EXPECT_EQ(game.score_num, drained + 5);
    EXPECT_EQ(d.text("stage2_score_obj"), std::to_string(drained + 5) + " / 700");
    // Each round looks away for one frame and back for five, which keeps the score rising in short
    // looks. The game ends above 700, not at 700, so the loop goes on at exactly that score.
    while (room.lesson->trigger() == 14 && game.score_num <= 700) {
        d.gaze_off();
        d.run_frames(1);
        ASSERT_TRUE(d.gaze("target_big0"));
        d.run_frames(5);
    }
    d.run_frames(1);
    EXPECT_EQ(room.lesson->trigger(), 16) << "step 14 runs on into the quiz";
    expect_shown(d, {"q_a_canvas"}, {"heatmap_game3", "avatar_small_office"});
}

TEST(EyeContactLesson, ANextDuringAGamePerformsItsEndStepWhateverTheScore) {
    struct Case {
        int fade_step;   // 0: the first game, reached from the start
        int trigger_after;
        lesson_test::Names shown, hidden;
    };
    // The third case ends at 16 and not 15 because step 14 runs on into the quiz without another
    // press.
    const Case cases[] = {
        {0, 7, {"finish_heatmap_game"}, {"heatmap_game1"}},
        {9, 12, {"finish_heatmap_game"}, {"heatmap_game2"}},
        {12, 16, {"q_a_canvas"}, {"heatmap_game3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fade_step);
        EyeContactRoom room;
        if (c.fade_step == 0) room.to_game1();
        else room.to_game_after_fade(c.fade_step);
        room.d.run_frames(10);
        room.next();
        EXPECT_EQ(room.lesson->trigger(), c.trigger_after);
        EXPECT_EQ(room.lesson->temp_var2, 0);
        expect_shown(room.d, c.shown, c.hidden);
        // The game must not perform its end step a second time after the user has done so. Two
        // more frames would show it as a higher trigger.
        room.d.run_frames(2);
        EXPECT_EQ(room.lesson->trigger(), c.trigger_after);
    }
}

TEST(EyeContactLesson, TheHeatmapShadesWhereTheGazeRestedAndClosingHidesIt) {
    EyeContactRoom room;
    auto& d = room.d;
    room.to_game1();
    ASSERT_TRUE(d.gaze("5"));
    d.run_frames(10);
    ASSERT_TRUE(d.gaze("7"));
    d.run_frames(10);
    d.gaze_off();
    room.next();   // 6
    room.next();   // 7: the heatmap panel
    expect_shown(d, {"heatmap_panel", "button_finish", "env_conf"}, {"button_close", "nav_buttons", "env_grey_conf"});
    ASSERT_TRUE(d.press("button_finish"));
    auto& seven = *d.get<engine::Renderer>("7");
    EXPECT_TRUE(seven.enabled());
    // Three degrees are told apart: the spot looked at last is fully opaque, the one before it is
    // partly shaded, and one that was not looked at stays clear.
    EXPECT_FLOAT_EQ(seven.material->color.a, 1);
    EXPECT_GT(room.alpha("5"), 0);
    EXPECT_LT(room.alpha("5"), 1);
    EXPECT_EQ(room.alpha("1"), 0);
    ASSERT_TRUE(d.press("button_close"));
    expect_shown(d, {"button_finish"}, {"heatmap", "button_close"});
    room.next();   // 8
    expect_shown(d, {"nav_buttons", "text_info3"}, {"heatmap_panel"});
    EXPECT_TRUE(d.errors().empty());
}

// Each variant narrates the eye-contact clips of its own bundle, whatever an earlier lesson left
// in the shared clips.
TEST(EyeContactLesson, EveryVariantNarratesTheEyeContactClipsAfterTheDistractionsLesson) {
    for (const char* scene : {"pub_eye_contact", "lea_eye_contact", "hip_eye_contact"}) {
        SCOPED_TRACE(scene);
        drive::Driver d;
        // The distractions lesson is loaded first, in the same driver, so that its narration has
        // been set up before the scene under test. EyeContactRoom can't be used for this, as each
        // one starts with a driver of its own.
        d.load("pub_distractions");
        ASSERT_TRUE(d.run_until([&] { return d.shown("text_info1"); }, 5.5f));
        d.load(scene);
        ASSERT_TRUE(d.run_until([&] { return d.shown("text_info1"); }, 5.5f));
        // The narration starts a little after the first panel appears, so the clip is looked at
        // 1.1 s later.
        d.run_for(1.1f);
        auto* narrator = d.get<engine::AudioSource>("voice_over");
        ASSERT_NE(narrator->clip(), nullptr);
        EXPECT_EQ(narrator->clip()->name(), "Eye_Contact1");
        EXPECT_TRUE(narrator->is_playing());
    }
}

}  // namespace
