/*
 * The timing and scoring shared by the eye contact components. A derived class calls watch every
 * frame; watch starts a period when the person appears and calls the virtual
 * eye_contact_precentage when the result plane is up, and the derived class passes its period,
 * rounding rule and advice to score_period. The two triggers make each event act once, and scoring
 * clears the sums for the next period.
 */
#include "speech/eye_contact_score.h"

#include <string>

namespace speech {

void EyeContactScoring::eye_contact_begin() { scene_time_initial = time().time; }

void EyeContactScoring::total_eye_contact_time() { eye_contact_time += eye_contact_time_exit - eye_contact_time_enter; }

void EyeContactScoring::watch(const engine::Object& person, int& person_trigger) {
    if (eye_contact_plane->shown() && eye_contact_plane_trigger == 0) {
        eye_contact_precentage();
        // Set after the scoring call because score_period clears it. While the person stays
        // hidden, it keeps a plane that remains up from being scored on every frame.
        eye_contact_plane_trigger = 1;
    }
    if (person.shown() && person_trigger == 0) {
        // The person's appearance opens a fresh period: the clock starts here, old intervals are
        // dropped and the plane may be scored again.
        scene_time_initial = time().time;
        eye_contact_time = eye_contact_time_enter = eye_contact_time_exit = 0;
        eye_contact_plane_trigger = 0;
        person_trigger = 1;
    }
}

void EyeContactScoring::score_period(float period, int whole_score_of(float percent), const EyeContactAdvice& advice,
                                     int& person_trigger) {
    // Equals the contact time as a share of the period: 24 s of 60 s gives (1 - 36 / 60) * 100 =
    // 40 percent, a whole score of 4 and the middle advice. The period is the divisor, so it must
    // be above zero.
    eye_contact_perc = (1.0f - (period - eye_contact_time) / period) * 100.0f;
    const int whole = whole_score_of(eye_contact_perc);
    score = static_cast<float>(whole);
    Text_eye_stats_score->set_text(std::to_string(whole) + "/10");
    // Scores below 4 take the first text, 4 to 6 the second, and 7 or more the third, so the
    // advice array has to stay ordered from weak to good.
    Text_eye_stats->set_text(whole < 4 ? advice[0] : whole < 7 ? advice[1] : advice[2]);
    // Timing starts again from the next appearance of the person.
    scene_time_initial = eye_contact_time = eye_contact_time_enter = eye_contact_time_exit = eye_contact_perc = 0;
    eye_contact_plane_trigger = person_trigger = 0;
}

}  // namespace speech
