#include "speech/eye_contact_interview.h"

#include "platform/rounding.h"
#include "speech/eye_contact_score.h"

namespace speech {
namespace {

constexpr EyeContactAdvice interviewer_advice = {
    "Lacking eye contact, try to focus more on the interviewers eyes.",
    "Some eye contact, focus more on the interviewers to show engagement.",
    "Good eye contact, showing that you are confident and attentive.",
};

}  // namespace

void course_int_gen_eye_contact::frame() {
    time_in_scene = time().time - scene_time_initial;
    if (eye_contact_plane->shown() && eye_contact_plane_trigger == 0) {
        eye_contact_precentage();
        eye_contact_plane_trigger = 1;
    }
    if (interviewer_eye_contact->shown() && interviewer_eye_contact_trigger == 0) {
        scene_time_initial = time().time;
        eye_contact_time = eye_contact_time_enter = eye_contact_time_exit = 0;
        eye_contact_plane_trigger = 0;
        interviewer_eye_contact_trigger = 1;
    }
}

void course_int_gen_eye_contact::eye_contact_begin() { scene_time_initial = time().time; }

void course_int_gen_eye_contact::eye_contact_box() { eye_contact_time_enter = time_in_scene; }

void course_int_gen_eye_contact::eye_contact_box_NOT() {
    eye_contact_time_exit = time_in_scene;
    eye_contact_time += eye_contact_time_exit - eye_contact_time_enter;
}

void course_int_gen_eye_contact::total_eye_contact_time() {
    eye_contact_time += eye_contact_time_exit - eye_contact_time_enter;
}

void course_int_gen_eye_contact::eye_contact_precentage() {
    eye_contact_perc = eye_contact_share(time_in_scene, eye_contact_time);
    const int whole = engine::round_half_even(eye_contact_perc) / 10;
    score = static_cast<float>(whole);
    show_eye_contact_score(whole, interviewer_advice, *Text_eye_stats_score, *Text_eye_stats);
    scene_time_initial = eye_contact_time = eye_contact_time_enter = eye_contact_time_exit = eye_contact_perc = 0;
    eye_contact_plane_trigger = interviewer_eye_contact_trigger = 0;
}

void course_int_gen_eye_contact::eye_contact_active_obj() {
    const bool was_shown = eye_contact_obj->shown();
    eye_contact_obj->set_active(!was_shown);
    button_start->set_active(was_shown);
    button_end->set_active(!was_shown);
}

void course_int_gen_eye_contact::eye_contact_active_plane() { eye_contact_plane->set_active(!eye_contact_plane->shown()); }

}  // namespace speech
