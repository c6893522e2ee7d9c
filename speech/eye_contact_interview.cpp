/*
 * Scores the gaze on the interviewer from a clock that frame refreshes, so enter, exit and scoring
 * all use the time of the latest frame. The base class's watch starts and ends a period; the box
 * methods add the closed intervals in between. Two further methods switch the scene's objects, and
 * showing the plane is what leads watch to score.
 */
#include "speech/eye_contact_interview.h"

#include "platform/rounding.h"

namespace speech {
namespace {

constexpr EyeContactAdvice interviewer_advice = {
    "Lacking eye contact, try to focus more on the interviewers eyes.",
    "Some eye contact, focus more on the interviewers to show engagement.",
    "Good eye contact, showing that you are confident and attentive.",
};

// Rounds to a whole percent first and then drops the last digit: 39.6 becomes 40 and gives 4,
// while 39.4 becomes 39 and gives 3.
int rounded_percent_in_tens(float percent) { return engine::round_half_even(percent) / 10; }

}  // namespace

void course_int_gen_eye_contact::frame() {
    // Refreshed before watch, because watch may score at once and the period it scores is this
    // value.
    time_in_scene = time().time - scene_time_initial;
    watch(*interviewer_eye_contact, interviewer_eye_contact_trigger);
}

void course_int_gen_eye_contact::eye_contact_box() { eye_contact_time_enter = time_in_scene; }

void course_int_gen_eye_contact::eye_contact_box_NOT() {
    eye_contact_time_exit = time_in_scene;
    eye_contact_time += eye_contact_time_exit - eye_contact_time_enter;
}

void course_int_gen_eye_contact::eye_contact_precentage() {
    score_period(time_in_scene, rounded_percent_in_tens, interviewer_advice, interviewer_eye_contact_trigger);
}

void course_int_gen_eye_contact::eye_contact_active_obj() {
    // Read once before the switch, since all three calls depend on the old state: hiding the
    // object brings up button_start, and showing it brings up button_end.
    const bool was_shown = eye_contact_obj->shown();
    eye_contact_obj->set_active(!was_shown);
    button_start->set_active(was_shown);
    button_end->set_active(!was_shown);
}

// Showing the plane does not score by itself; watch notices it on a later frame and scores if the
// plane's trigger is still 0.
void course_int_gen_eye_contact::eye_contact_active_plane() { eye_contact_plane->set_active(!eye_contact_plane->shown()); }

}  // namespace speech
