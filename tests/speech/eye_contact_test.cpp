// Eye contact with one listener and with the interviewer: the share of the timed period in the
// gaze box, scored out of 10, and the advice shown with it.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui.h"
#include "speech/eye_contact.h"
#include "speech/eye_contact_interview.h"
#include "drive/driver.h"

namespace {

using engine::Object;

// The objects a scene gives either component: the listener, the result plane with its two texts,
// and the gaze box bound to the component's box events.
struct Stage {
    Object* listener = nullptr;
    Object* plane = nullptr;
    engine::Text* score = nullptr;
    engine::Text* advice = nullptr;
};

// Serves both components: they share the names of the plane and text fields, but the listener's
// field differs and is passed as a member pointer. It runs in the set-up callback of load_fixture,
// so the component finds its references wired.
template <class C>
Stage build(engine::Runtime& rt, C& c, engine::Ref<Object> C::*listener_field) {
    Stage st;
    st.listener = &rt.create("listener");
    // The listener stays hidden until a test shows it, because its appearance starts the timing.
    st.listener->set_active(false);
    st.plane = &rt.create("result_plane");
    st.plane->set_active(false);
    st.score = &rt.create("Text_eye_stats_score", st.plane).add<engine::Text>();
    st.advice = &rt.create("Text_eye_stats", st.plane).add<engine::Text>();
    auto& box = rt.create("gaze_box").add<engine::GazeTarget>();
    // The handlers are kept by the box after this function returns, so each holds its own copy of
    // the Ref.
    engine::Ref<C> ref(c);
    box.on_enter.push_back([ref] { ref->eye_contact_box(); });
    box.on_exit.push_back([ref] { ref->eye_contact_box_NOT(); });
    c.*listener_field = *st.listener;
    c.eye_contact_plane = *st.plane;
    c.Text_eye_stats_score = *st.score;
    c.Text_eye_stats = *st.advice;
    return st;
}

// Seconds timed and seconds spent looking, with the two texts they must lead to.
struct Case {
    float timed, in_box;
    const char* score;
    const char* advice;
};

// Times `timed` seconds from the listener's appearance, looking at the gaze box for `in_box` of
// them, then shows the result plane.
void score(const Case& c, Stage& st, drive::Driver& d) {
    // Rounds to the nearest frame, since the division can come out just below a whole number and a
    // plain cast would lose a frame.
    const auto frames = [&](float seconds) { return static_cast<int>(std::lround(seconds / d.dt())); };
    st.listener->set_active(true);
    // Timing starts in the first frame; the interview's scene clock reads from the second.
    d.run_frames(2);
    // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
    ASSERT_TRUE(d.gaze("gaze_box"));
    d.run_frames(frames(c.in_box));
    // Ends the look before the plane appears, because the interview component does not count one
    // that is still open.
    d.gaze_off();
    // The rest of the period without a look: the two opening frames and the look are taken off, so
    // the whole lasts c.timed seconds.
    d.run_frames(frames(c.timed) - 2 - frames(c.in_box));
    st.listener->set_active(false);
    st.plane->set_active(true);
    d.run_frames(1);
}

// The share times ten is rounded: 35 of 50 seconds give 7, 17 of 50 give 3.4 and so 3, and 39.5 of
// 40 give 9.875 and so 10. The advice follows the rounded score: 7 is good, 6 and 4 are some, 3 is
// lacking.
TEST(ListenerEyeContact, ScoreRoundsTheShareToTheNearestTenthHalvesToEven) {
    const Case cases[] = {
        {50, 35, "7/10", "Good eye contact, showing that you are confident and attentive."},
        {50, 32.5f, "6/10", "Some eye contact, focus more on the persons eyes to keep them engaged."},   // 6.5 -> 6
        {50, 17.5f, "4/10", "Some eye contact, focus more on the persons eyes to keep them engaged."},   // 3.5 -> 4
        {50, 17, "3/10", "Lacking eye contact, try to focus more on the persons eyes."},
        {40, 39.5f, "10/10", "Good eye contact, showing that you are confident and attentive."},
    };
    for (const Case& c : cases) {
        drive::Driver d;
        Stage st;
        d.load_fixture<speech::eye_contact>("eye_contact", [&](speech::eye_contact& e) {
            st = build(d.rt(), e, &speech::eye_contact::woman_eye_contact);
        });
        score(c, st, d);
        EXPECT_EQ(st.score->text(), c.score) << c.timed << " " << c.in_box;
        EXPECT_EQ(st.advice->text(), c.advice) << c.timed << " " << c.in_box;
    }
}

// The share is rounded to a whole percentage and then divided by ten without its remainder. 34 of
// 50 seconds are 68% and score 6, and 19.5 are 39% and score 3, where the listener's rounding
// would give 7 and 4.
TEST(InterviewEyeContact, ScoreDropsTheRemainderOfTheRoundedShare) {
    const Case cases[] = {
        {50, 34.8f, "7/10", "Good eye contact, showing that you are confident and attentive."},   // 69.6% (34.797 s) -> 70 -> 7
        {50, 34, "6/10", "Some eye contact, focus more on the interviewers to show engagement."},  // 68% -> 6
        {50, 19.5f, "3/10", "Lacking eye contact, try to focus more on the interviewers eyes."},   // 39% -> 3
    };
    for (const Case& c : cases) {
        drive::Driver d;
        Stage st;
        d.load_fixture<speech::course_int_gen_eye_contact>(
            "course_int_gen_eye_contact", [&](speech::course_int_gen_eye_contact& e) {
                st = build(d.rt(), e, &speech::course_int_gen_eye_contact::interviewer_eye_contact);
            });
        score(c, st, d);
        EXPECT_EQ(st.score->text(), c.score) << c.in_box;
        EXPECT_EQ(st.advice->text(), c.advice) << c.in_box;
    }
}

// A look still resting on the box when the plane appears counts for the listener, not for the
// interviewer.
TEST(EyeContact, AnOpenLookCountsOnlyForTheListener) {
    drive::Driver d;
    Stage listener, interviewer;
    d.load_fixture<speech::eye_contact>("eye_contact", [&](speech::eye_contact& e) {
        listener = build(d.rt(), e, &speech::eye_contact::woman_eye_contact);
    });
    d.load_fixture<speech::course_int_gen_eye_contact>("course_int_gen_eye_contact",
                                                       [&](speech::course_int_gen_eye_contact& e) {
                                                           interviewer = build(d.rt(), e, &speech::course_int_gen_eye_contact::interviewer_eye_contact);
                                                       });
    listener.listener->set_active(true);
    interviewer.listener->set_active(true);
    d.run_frames(1);
    // Ten seconds without a look and ten with one make half of the time, which is the listener's
    // 5/10. The gaze is not taken off before the planes appear.
    d.run_for(10);
    ASSERT_TRUE(d.gaze("gaze_box"));
    d.run_for(10);
    listener.listener->set_active(false);
    interviewer.listener->set_active(false);
    listener.plane->set_active(true);
    interviewer.plane->set_active(true);
    d.run_frames(1);
    EXPECT_EQ(listener.score->text(), "5/10");
    EXPECT_EQ(interviewer.score->text(), "0/10");
}

// Begin and score fall into the same frame, so the timed period is zero. The share must come out
// as 0 and not as the result of a division by zero.
TEST(EyeContact, ScoringWithNoTimePassedShowsZero) {
    drive::Driver d;
    Stage st;
    auto& ec = d.load_fixture<speech::eye_contact>("eye_contact", [&](speech::eye_contact& e) {
        st = build(d.rt(), e, &speech::eye_contact::woman_eye_contact);
    });
    d.run_frames(1);
    ec.eye_contact_begin();
    ec.eye_contact_precentage();
    EXPECT_EQ(st.score->text(), "0/10");
}

// Uses the wiring of the real scene instead of a built stage. Starting shows the target and swaps
// the start button for the end button, ending reverses both, and the result plane opens from a
// control of its own.
TEST(InterviewEyeContact, TheActiveToggleSwapsTargetAndButtons) {
    drive::Driver d;
    d.load("interview_room");
    EXPECT_FALSE(d.shown("eye_contact_obj"));
    ASSERT_TRUE(d.press("button_start"));
    d.run_frames(1);
    EXPECT_TRUE(d.shown("eye_contact_obj"));
    EXPECT_TRUE(d.shown("button_end"));
    EXPECT_FALSE(d.shown("button_start"));
    ASSERT_TRUE(d.press("button_end"));
    d.run_frames(1);
    EXPECT_FALSE(d.shown("eye_contact_obj"));
    EXPECT_TRUE(d.shown("button_start"));
    ASSERT_TRUE(d.press("eye_contact_active_plane"));
    d.run_frames(1);
    EXPECT_TRUE(d.shown("eye_contact_plane"));
    EXPECT_TRUE(d.errors().empty());
}

}  // namespace
