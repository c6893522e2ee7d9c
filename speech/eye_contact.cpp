#include "speech/eye_contact.h"

#include "platform/rounding.h"
#include "speech/eye_contact_score.h"

namespace speech {
namespace {

constexpr EyeContactAdvice listener_advice = {
    "Lacking eye contact, try to focus more on the persons eyes.",
    "Some eye contact, focus more on the persons eyes to keep them engaged.",
    "Good eye contact, showing that you are confident and attentive.",
};

}  // namespace

float eye_contact::since_start() const { return time().time - scene_time_initial; }

void eye_contact::frame() {
    if (eye_contact_plane->shown() && eye_contact_plane_trigger == 0) {
        eye_contact_precentage();
        eye_contact_plane_trigger = 1;
    }
    if (woman_eye_contact->shown() && woman_eye_contact_trigger == 0) {
        scene_time_initial = time().time;
        eye_contact_time = eye_contact_time_enter = eye_contact_time_exit = 0;
        eye_contact_plane_trigger = 0;
        woman_eye_contact_trigger = 1;
    }
}

void eye_contact::eye_contact_begin() { scene_time_initial = time().time; }

void eye_contact::eye_contact_box() {
    eye_contact_incomplete = 1;
    eye_contact_time_enter = since_start();
}

void eye_contact::eye_contact_box_NOT() {
    eye_contact_incomplete = 0;
    eye_contact_time_exit = since_start();
    eye_contact_time += eye_contact_time_exit - eye_contact_time_enter;
}

void eye_contact::total_eye_contact_time() { eye_contact_time += eye_contact_time_exit - eye_contact_time_enter; }

void eye_contact::eye_contact_precentage() {
    if (eye_contact_incomplete == 1) eye_contact_box_NOT();
    eye_contact_perc = eye_contact_share(since_start(), eye_contact_time);
    const int whole = engine::round_half_even(eye_contact_perc / 10.0f);
    score = static_cast<float>(whole);
    show_eye_contact_score(whole, listener_advice, *Text_eye_stats_score, *Text_eye_stats);
    reset();
}

void eye_contact::reset() {
    scene_time_initial = eye_contact_time = eye_contact_time_enter = eye_contact_time_exit = eye_contact_perc = 0;
    eye_contact_plane_trigger = woman_eye_contact_trigger = 0;
}

}  // namespace speech
