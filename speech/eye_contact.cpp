/*
 * Times the gaze on one listener as a sum of enter and exit intervals, all measured from
 * scene_time_initial. Each frame goes through the base class's watch, which restarts the timing
 * when the listener appears and calls eye_contact_precentage when the result plane does.
 */
#include "speech/eye_contact.h"

#include "platform/rounding.h"

namespace speech {
namespace {

constexpr EyeContactAdvice listener_advice = {
    "Lacking eye contact, try to focus more on the persons eyes.",
    "Some eye contact, focus more on the persons eyes to keep them engaged.",
    "Good eye contact, showing that you are confident and attentive.",
};

// Divides first and rounds after, with halves going to the even number: 35 percent is 3.5 and
// gives 4, while 45 percent is 4.5 and also gives 4.
int tenths_rounded(float percent) { return engine::round_half_even(percent / 10.0f); }

}  // namespace

void eye_contact::frame() { watch(*woman_eye_contact, woman_eye_contact_trigger); }

void eye_contact::eye_contact_box() {
    eye_contact_incomplete = 1;
    eye_contact_time_enter = since_start();
}

void eye_contact::eye_contact_box_NOT() {
    eye_contact_incomplete = 0;
    eye_contact_time_exit = since_start();
    eye_contact_time += eye_contact_time_exit - eye_contact_time_enter;
}

void eye_contact::eye_contact_precentage() {
    // A gaze still in the box is closed at the moment of scoring, otherwise its time would be
    // lost. If it entered at 20 s and the plane appears at 30 s, those 10 s are added first.
    if (eye_contact_incomplete == 1) eye_contact_box_NOT();
    score_period(since_start(), tenths_rounded, listener_advice, woman_eye_contact_trigger);
}

}  // namespace speech
