// What the listener and interview eye-contact components share: the timed period from the
// person's appearance, the gaze-box total, scoring when the result plane appears, and the score
// with its advice.
#pragma once

#include <array>

#include "platform/scene.h"
#include "platform/ui.h"

namespace speech {

// The advice below 4, from 4 to below 7, and from 7.
using EyeContactAdvice = std::array<const char*, 3>;

class EyeContactScoring : public engine::Component {
public:
    float scene_time_initial = 0;
    float eye_contact_time = 0;
    float eye_contact_time_enter = 0, eye_contact_time_exit = 0;
    float eye_contact_perc = 0;
    float score = 0;
    int eye_contact_plane_trigger = 0;

    // Set in the scene.
    engine::Ref<engine::Object> eye_contact_plane;
    engine::Ref<engine::Text> Text_eye_stats_score, Text_eye_stats;

    void eye_contact_begin();
    void total_eye_contact_time();
    virtual void eye_contact_precentage() = 0;

protected:
    // One frame's checks: score once when the plane appears, start timing once when the person does.
    void watch(const engine::Object& person, int& person_trigger);
    // Scores the share of `period` seconds spent in the box (an empty period shows 0) and resets.
    void score_period(float period, int whole_score_of(float percent), const EyeContactAdvice& advice, int& person_trigger);
};

}  // namespace speech
