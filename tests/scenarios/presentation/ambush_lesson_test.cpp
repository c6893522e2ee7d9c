// The reporters' ambush in its scene: the lift, the fade, the six reporters' questions and the
// exit panel.
#include <gtest/gtest.h>

#include <string>

#include "drive/driver.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "scenarios/presentation/course_crisis_ambush.h"

namespace {

using presentation::course_crisis_ambush;

// The time step in which the tolerances are counted. Being a power of two, it is exact in a float,
// so sums of frames don't drift.
constexpr float frame = 1.0f / 64;

// The ambush scene, loaded and ready to be timed. The constructor waits until the lesson has its
// env_amb, because that object arrives after the lesson component does, and takes that moment as
// zero for the lift. Tests then advance the Driver until a voice has played or a panel has
// changed, and compare the difference between two readings of now().
struct Ambush {
    drive::Driver d;
    course_crisis_ambush* lesson = nullptr;
    float loaded_at = 0;

    Ambush() {
        d.load("crisis_ambush");
        lesson = d.get<course_crisis_ambush>("course_crisis_ambush");
        EXPECT_TRUE(d.run_until([&] { return lesson->env_amb.get() != nullptr; }, 5.5f));
        loaded_at = now();
    }
    float now() const { return d.rt().time().time; }
    // Waits until a voice has been played `plays` times in total and returns the time. The count
    // is cumulative, so a number already reached returns at once. It uses EXPECT because ASSERT
    // can't be used in a function that returns a value; after a timeout the returned time is
    // therefore not a play time.
    float wait_for_play(engine::Ref<engine::AudioSource> course_crisis_ambush::*voice, int plays, float max_seconds) {
        engine::AudioSource* source = (lesson->*voice).get();
        EXPECT_NE(source, nullptr);
        if (!source) return -1;
        EXPECT_TRUE(d.run_until([&] { return source->play_count() >= plays; }, max_seconds));
        return now();
    }
};

// Follows the lesson from the lift to the first question: 17 s in the lift, then a fade whose
// length comes from its speed of 0.8 per second.
TEST(CrisisAmbush, TheLiftGivesWayAt17SecondsAndTheFirstQuestionFollows) {
    Ambush a;
    EXPECT_TRUE(a.d.shown("env_elev"));
    EXPECT_FALSE(a.d.shown("env_amb"));
    ASSERT_TRUE(a.d.run_until([&] { return a.d.shown("env_amb"); }, 18));
    EXPECT_NEAR(a.now() - a.loaded_at, 17.0f, 1.5f * frame);
    EXPECT_FALSE(a.d.shown("env_elev"));
    const float switched = a.now();
    a.d.run_frames(1);
    auto* sphere = a.d.rt().find("Sphere_fade")->get<engine::Renderer>();
    // One frame of fading takes 0.8 / 64 = 0.0125 off the full opacity, leaving 0.9875.
    EXPECT_NEAR(sphere->material->color.a, 1 - 0.8f * frame, 1e-4f);
    const float first = a.wait_for_play(&course_crisis_ambush::question_initial, 1, 2);
    // At 0.8 per second the sphere needs 1 / 0.8 = 1.25 s to clear, and the question starts when
    // it has.
    EXPECT_NEAR(first - switched, 1.25f, 1.5f * frame);
    EXPECT_FALSE(a.d.shown("Sphere_fade"));
    // An exact comparison: the fade must finish at zero and not slightly below it.
    EXPECT_EQ(a.lesson->alpha, 0.0f);
}

TEST(CrisisAmbush, DrawnPausesTimeTheReportersAndTheExitPanel) {
    struct Case {
        const char* what;
        bool silence_third;
    };
    // Both cases use the same expected times, so a reporter without a clip must keep his place in
    // the order and delay nobody.
    for (const Case c : {Case{"every clip", false}, Case{"a missing clip", true}}) {
        SCOPED_TRACE(c.what);
        Ambush a;
        // The drawn pauses are checked before they are replaced below.
        for (float pause : a.lesson->rand_times) {
            EXPECT_GE(pause, 6.0f);
            EXPECT_LE(pause, 8.0f);
        }
        // Fixed pauses make the turns predictable. They are set while the lift is still showing,
        // before the lesson uses the first of them.
        a.lesson->rand_times = {6, 7, 8, 6.5f, 7.5f};
        if (c.silence_third) a.lesson->question3->set_clip(nullptr);
        const float opening = a.wait_for_play(&course_crisis_ambush::question_initial, 1, 20);
        // When each reporter's mouth begins, after the opening question.
        struct Turn {
            engine::Ref<engine::AudioSource> course_crisis_ambush::*voice;
            engine::Ref<engine::Object> course_crisis_ambush::*body;
            float mouth_after_opening;
        };
        // Each turn adds the previous pause and 0.1 s to the one before: 1.2, then 7.3, 14.4, 22.5
        // and 29.1 s. The fifth is 22.5 + 6.5 = 29 for the voice and 0.1 more for the mouth.
        const Turn turns[] = {
            {&course_crisis_ambush::question1, &course_crisis_ambush::avatar1, 1 + 0.2f},
            {&course_crisis_ambush::question2, &course_crisis_ambush::avatar2, 1 + 0.2f + 6 + 0.1f},
            {&course_crisis_ambush::question3, &course_crisis_ambush::avatar3, 1 + 0.2f + 6 + 0.1f + 7 + 0.1f},
            {&course_crisis_ambush::question4, &course_crisis_ambush::avatar4, 1 + 0.2f + 6 + 0.1f + 7 + 0.1f + 8 + 0.1f},
            {&course_crisis_ambush::question5, &course_crisis_ambush::avatar5, 29 + 0.1f},
        };
        for (const Turn& t : turns) {
            auto* animator = (a.lesson->*t.body)->get<engine::Animator>();
            ASSERT_NE(animator, nullptr);
            engine::AudioSource* voice = (a.lesson->*t.voice).get();
            ASSERT_NE(voice, nullptr);
            // The mouth must be at rest until its turn. Simulated time only moves forward, so the
            // turns have to be listed in their order.
            EXPECT_NE(animator->current_state(1), "lip_sync_anim");
            ASSERT_TRUE(a.d.run_until([&] { return animator->current_state(1) == "lip_sync_anim"; }, 10));
            // Several waits follow one another, and each can end up to a frame late, hence a wider
            // tolerance than for the single waits.
            EXPECT_NEAR(a.now() - opening, t.mouth_after_opening, 3.5f * frame);
            const bool silent = c.silence_third && t.voice == &course_crisis_ambush::question3;
            // The third reporter's mouth still moves without a clip; just the sound is absent.
            EXPECT_EQ(voice->is_playing(), !silent);
        }
        // The fifth voice is due 29 s after the opening question, and the exit panel is timed from
        // that moment.
        const float fifth = opening + 29;
        EXPECT_TRUE(a.d.shown("avatars"));
        ASSERT_TRUE(a.d.run_until([&] { return a.d.shown("canvas_exit"); }, 11));
        EXPECT_NEAR(a.now() - fifth, 10.1f, 3.5f * frame);
        EXPECT_FALSE(a.d.shown("avatars"));
        EXPECT_TRUE(a.d.errors().empty());
    }
}

TEST(CrisisAmbush, ASecondFadeRequestStartsTheQuestionsAgain) {
    Ambush a;
    a.wait_for_play(&course_crisis_ambush::question_initial, 1, 20);
    // The sphere has already faded, so there is no 1.25 s to wait and the question plays again on
    // the next frame.
    a.lesson->fade_out_to_ambush();
    a.d.run_frames(1);
    EXPECT_EQ(a.lesson->question_initial->play_count(), 2) << "the sphere is already clear";

    a.lesson->start_sphere_fade();
    // This request starts with the full 17 s wait. At 16.9 s the count is still 2, and the third
    // play follows within the next half second.
    a.d.run_for(16.9f);
    EXPECT_EQ(a.lesson->question_initial->play_count(), 2);
    a.wait_for_play(&course_crisis_ambush::question_initial, 3, 0.5f);
}

TEST(CrisisAmbush, TheMediaAmbushRunsTheSameLesson) {
    drive::Driver d;
    // The second visit finds the media bundle in the cache, as a visit from the main room does.
    d.load("media_ambush");
    // Gives the first visit time to finish loading, so that its bundle is there for the second.
    d.run_for(6);
    d.load("media_ambush");
    course_crisis_ambush* lesson = nullptr;
    ASSERT_TRUE(d.run_until(
        [&] {
            // The lesson is looked up again on each try: it may not exist yet, and a pointer from
            // before the load must not be used.
            lesson = d.get<course_crisis_ambush>("course_crisis_ambush");
            return lesson && lesson->env_amb.get() != nullptr;
        },
        5.5f));
    EXPECT_TRUE(d.rt().find("media_ambush_env"));
    EXPECT_TRUE(d.shown("env_elev"));
    EXPECT_FALSE(d.shown("env_amb"));
    EXPECT_TRUE(d.run_until([&] { return d.shown("env_amb"); }, 18));
    ASSERT_NE(lesson->question_initial.get(), nullptr);
    ASSERT_NE(lesson->question_initial->clip(), nullptr);
    // The clip's name is checked because the field's name doesn't reveal it: here question_initial
    // holds the clip "question5".
    EXPECT_EQ(lesson->question_initial->clip()->name(), "question5");
}

}  // namespace
