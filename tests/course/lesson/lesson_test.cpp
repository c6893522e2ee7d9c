// The lesson machinery on a lesson of the tests' own: environment wait, step tables, delayed
// effects, chains, narration and the fade.
#include <gtest/gtest.h>

#include "tests/course/lesson/drill.h"

namespace {

using namespace lesson::actions;
using lesson_test::Drill;
using lesson_test::DrillRoom;
using L = Drill;

// The lesson cannot be built without quiz data; no test in this suite answers the question.
const lesson::QuizRow no_rows[] = {{"q", {"a", "b", "c"}, 1}};
const lesson::QuizData no_quiz = {.rows = no_rows, .a = 1, .b = 1, .ratings = {"", "", ""}, .score_suffix = "/1"};

// The row number is the counter's value before the Next that performs it, so the first Next runs
// row 0 and leaves the counter at 1.
const lesson::StepTable plain_steps = {
    /* 0 */ {hide(&L::intro), show(&L::panel_a)},
    /* 1 */ {hide(&L::panel_a), show(&L::pages, 1), narrate(1)},
};

TEST(LessonAnchor, TheLessonGoesOnInTheFrameItsEnvironmentArrivesOrAfterFiveSeconds) {
    struct Case {
        const char* scene;
        float anchor_at;   // 0: never
        float goes_on_at;
    };
    const Case cases[] = {{"anchor after 2 s", 2, 2}, {"no anchor", 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        DrillRoom room(plain_steps, no_quiz, {.anchor = false});
        auto& d = room.d;
        // The double-precision clock is read right after the load, as the wait is checked to about
        // one frame.
        const double loaded = d.rt().time().exact_time;
        // Stops two frames short of the expected moment, to show that the lesson has not gone on
        // early.
        d.run_for(c.goes_on_at - 2 * d.dt());
        EXPECT_FALSE(d.shown("intro")) << "still waiting";
        if (c.anchor_at > 0) d.rt().create("anchor");
        ASSERT_TRUE(d.run_until([&] { return d.shown("intro"); }, 6));
        // The anchor is created two frames before the 2 s mark, so the lesson may go on one frame
        // before it. The tolerance of one frame admits that, and the extra 0.01 takes up rounding.
        EXPECT_NEAR(d.rt().time().exact_time - loaded, c.goes_on_at, 1.01 * d.dt());
        EXPECT_TRUE(d.errors().empty());
    }
}

TEST(LessonSteps, NextPerformsTheStepOfTheCounterThenNothingPastTheTable) {
    DrillRoom room(plain_steps, no_quiz);
    auto& d = room.d;
    d.run_frames(1);
    ASSERT_TRUE(d.shown("intro"));
    room.drill.next_step();
    EXPECT_EQ(room.drill.counter, 1);
    EXPECT_FALSE(d.shown("intro"));
    EXPECT_TRUE(d.shown("panel_a"));
    room.drill.next_step();
    EXPECT_TRUE(d.shown("page1"));
    EXPECT_EQ(d.get<engine::AudioSource>("voice_over")->clip()->name(), "line1") << "narration slot 1, copied at load";
    // The dump is taken as text before the extra presses. Three more raise the counter from 2 to
    // 5, and an equal dump afterwards proves that they did nothing visible.
    const std::string before = d.dump();
    for (int i = 0; i < 3; ++i) room.drill.next_step();
    d.run_frames(2);
    EXPECT_EQ(room.drill.counter, 5) << "the counter still grows";
    EXPECT_EQ(d.dump(), before) << "nothing shown changes past the table";
    EXPECT_TRUE(d.errors().empty());
}

TEST(LessonSteps, CopiesAsManySharedClipsAsItsOwnArrayHolds) {
    // Two slots are fewer than the three shared clips and five are more, so the copy is tried with
    // either side the shorter. With five, the slots past the third stay null.
    for (const int slots : {2, 5}) {
        SCOPED_TRACE(slots);
        DrillRoom room(plain_steps, no_quiz, {.narration_slots = slots});
        room.d.run_frames(1);
        const auto& own = room.drill.voice_over_num;
        ASSERT_EQ(own.size(), static_cast<std::size_t>(slots));
        EXPECT_EQ(own[0]->name(), "line0");
        EXPECT_EQ(own[1]->name(), "line1");
        if (slots == 5) {
            EXPECT_EQ(own[2]->name(), "line2");
            EXPECT_EQ(own[3], nullptr) << "the shared array has only three";
        }
    }
}

TEST(LessonSteps, AbsentReferencesMakeTheirActionsDoNothingAndLogNothing) {
    DrillRoom room(plain_steps, no_quiz);
    room.d.run_frames(1);
    // Only the lesson's reference is emptied. The object is still in the room, so its visibility
    // can be checked by name afterwards.
    room.drill.panel_a = nullptr;
    room.drill.voice_over = nullptr;
    const std::size_t logged = room.d.log().entries().size();
    room.drill.next_step();
    room.drill.next_step();
    room.d.run_frames(1);
    // The step that shows page1 also has an action on each of the two absent references; the page
    // proves that the rest of the step still runs.
    EXPECT_TRUE(room.d.shown("page1"));
    EXPECT_FALSE(room.d.shown("panel_a"));
    EXPECT_EQ(room.d.log().entries().size(), logged);
}

// The two resume rows differ in what comes before them: a pause for row 2, a stop for row 4.
const lesson::StepTable source_steps = {
    /* 0 */ {play(&L::voice_over)},
    /* 1 */ {pause(&L::voice_over)},
    /* 2 */ {resume(&L::voice_over)},
    /* 3 */ {stop(&L::voice_over)},
    /* 4 */ {resume(&L::voice_over)},
};

TEST(LessonSteps, ResumeContinuesAPausedSourceAndPlaysAnyOtherFromItsStart) {
    DrillRoom room(source_steps, no_quiz);
    auto& d = room.d;
    auto& source = *d.get<engine::AudioSource>("voice_over");
    // A clip of 10 s cannot run out during the test, so the position depends on the steps alone.
    source.set_clip(engine::AudioClip::create("line", 64 * 10, 1, 64));
    room.drill.next_step();
    d.run_for(1);
    room.drill.next_step();
    d.run_for(1);
    room.drill.next_step();
    d.run_for(0.5f);
    EXPECT_TRUE(source.is_playing());
    // One second played, one second paused, half a second played again: the pause adds nothing, so
    // the position is 1.5.
    EXPECT_NEAR(source.playback_position(), 1.5f, 1e-3f);
    room.drill.next_step();
    room.drill.next_step();
    EXPECT_TRUE(source.is_playing());
    // No frame runs between the stop and this check, so a restart reads exactly 0. The count of 2
    // is the first play and this restart; continuing after the pause did not add to it.
    EXPECT_EQ(source.playback_position(), 0);
    EXPECT_EQ(source.play_count(), 2);
}

// Row 0 starts a guarded and an unguarded effect with the same delay, so whatever differs between
// them comes from the guard.
const lesson::StepTable delayed_steps = {
    /* 0 */ {after_guarded(2, {show(&L::panel_b)}), after(2, {show(&L::panel_c)})},
    /* 1 */ {show(&L::panel_a)},
    /* 2 */ {after(1, {call(&L::count)})},
};

TEST(LessonDelays, AGuardedEffectIsDroppedAfterANextAndAnUnguardedOneActs) {
    for (const bool next_in_between : {false, true}) {
        SCOPED_TRACE(next_in_between);
        DrillRoom room(delayed_steps, no_quiz);
        auto& d = room.d;
        room.drill.next_step();
        d.run_for(1);
        // This Next changes the counter one second into the delay, which is what the guard looks
        // at when its time comes.
        if (next_in_between) room.drill.next_step();
        // The checks lie on both sides of the 2 s delay, at 1.9 s and at 2.1 s.
        d.run_for(0.9f);
        EXPECT_FALSE(d.shown("panel_b"));
        EXPECT_FALSE(d.shown("panel_c"));
        d.run_for(0.2f);
        EXPECT_EQ(d.shown("panel_b"), !next_in_between);
        EXPECT_TRUE(d.shown("panel_c"));
    }
}

TEST(LessonDelays, StartingAnEffectTwiceStartsTwoTimers) {
    DrillRoom room(delayed_steps, no_quiz);
    // Setting the counter back lets the same row run again; Next alone would move past it.
    room.drill.counter = 2;
    room.drill.next_step();
    room.d.run_for(0.5f);
    room.drill.counter = 2;
    room.drill.next_step();
    // The timers are due at 1 s and 1.5 s. At 1.1 s one call has been made and at 1.6 s both, so
    // the second start neither replaced nor delayed the first.
    room.d.run_for(0.6f);
    EXPECT_EQ(room.drill.calls, 1);
    room.d.run_for(0.5f);
    EXPECT_EQ(room.drill.calls, 2);
}

// runs_on performs its row and then the next one within a single Next. acts_as_next skips its own
// row's actions and performs just the next row's.
const lesson::StepTable chained_steps = {
    /* 0 */ {show(&L::panel_a), runs_on()},
    /* 1 */ {show(&L::panel_b), after_guarded(1, {show(&L::panel_c)})},
    /* 2 */ {show(&L::pages, 0), acts_as_next()},
    /* 3 */ {show(&L::pages, 1)},
};

TEST(LessonChains, BothFormsEndTwoHigherWithBothEffectsOrOnlyTheNextOnes) {
    DrillRoom room(chained_steps, no_quiz);
    auto& d = room.d;
    room.drill.next_step();
    // Rows 0 and 1 both ran in one Next, from 0 to 2. A guard that remembered the value between
    // them, 1, would drop panel_c a second later.
    EXPECT_EQ(room.drill.counter, 2);
    EXPECT_TRUE(d.shown("panel_a"));
    EXPECT_TRUE(d.shown("panel_b"));
    d.run_for(1.1f);
    EXPECT_TRUE(d.shown("panel_c")) << "a guard set in a chain holds the counter the whole Next left";

    room.drill.next_step();
    EXPECT_EQ(room.drill.counter, 4);
    EXPECT_FALSE(d.shown("page0")) << "the marked step's own actions do not run";
    EXPECT_TRUE(d.shown("page1"));
}

// A fade takes the switch made while the view is covered, then the actions for its last frame. Row
// 2 has no second list.
const lesson::StepTable fading_steps = {
    /* 0 */ {fade({hide(&L::env_old), show(&L::env_new)}, {narrate(0, 1)})},
    /* 1 */ {show(&L::pages, 0)},
    /* 2 */ {fade({show(&L::panel_c)})},
};

TEST(LessonFade, ANextMidFadeKeepsTheStartingSwitchAppliedOnceWithItsNarrationTimedFromTheLastFrame) {
    DrillRoom room(fading_steps, no_quiz);
    auto& d = room.d;
    d.run_frames(1);
    ASSERT_TRUE(d.shown("env_old"));
    room.drill.next_step();
    // Ten frames are inside the fade but before its switch, so the next press falls in the middle.
    d.run_frames(10);
    EXPECT_TRUE(d.shown("Sphere_fade"));
    room.drill.next_step();
    EXPECT_TRUE(d.shown("page0")) << "the next step acts at once";
    ASSERT_TRUE(d.run_until([&] { return d.shown("env_new"); }, 2));
    EXPECT_FALSE(d.shown("env_old"));
    EXPECT_TRUE(d.shown("Sphere_fade"));
    auto* narrator = d.get<engine::AudioSource>("voice_over");
    EXPECT_EQ(narrator->play_count(), 0) << "the narration waits for the last frame";

    ASSERT_TRUE(d.run_until([&] { return !d.shown("Sphere_fade"); }, 2));
    const double cleared = d.rt().time().exact_time;
    // The count is already 1 although the sound begins a second later: the delayed play is counted
    // when it is asked for.
    EXPECT_EQ(narrator->play_count(), 1);
    EXPECT_EQ(narrator->clip()->name(), "line0");
    d.run_for(1.5f);
    EXPECT_EQ(narrator->play_count(), 1) << "applied once";
    // The position is the time since the sphere went, less the one-second delay: about 0.5 after
    // 1.5 s.
    EXPECT_NEAR(narrator->playback_position(), d.rt().time().exact_time - cleared - 1, 1.5 * d.dt());
    EXPECT_TRUE(d.shown("env_new"));
    EXPECT_TRUE(d.errors().empty());
}

// A fade asked for while one runs waits for it to end, then runs in full with its own switch.
TEST(LessonFade, AFadeStartedDuringAFadeRunsAfterIt) {
    DrillRoom room(fading_steps, no_quiz);
    auto& d = room.d;
    d.run_frames(1);
    room.drill.next_step();
    room.drill.next_step();
    d.run_frames(5);
    // The third press reaches row 2 while the fade of row 0 is still running.
    room.drill.next_step();
    ASSERT_TRUE(d.run_until([&] { return d.shown("env_new"); }, 2));
    EXPECT_FALSE(d.shown("panel_c"));
    ASSERT_TRUE(d.run_until([&] { return !d.shown("Sphere_fade"); }, 2));
    // The first fade has ended with the second one's switch not yet made, so neither the two fades
    // nor their switches were merged.
    EXPECT_FALSE(d.shown("panel_c"));
    d.run_frames(1);
    EXPECT_TRUE(d.shown("Sphere_fade")) << "the second fade begins";
    ASSERT_TRUE(d.run_until([&] { return d.shown("panel_c"); }, 2));
    ASSERT_TRUE(d.run_until([&] { return !d.shown("Sphere_fade"); }, 2));
    EXPECT_EQ(d.get<engine::AudioSource>("voice_over")->play_count(), 1) << "only the first fade narrates";
}

}  // namespace
