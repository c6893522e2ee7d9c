// Eye contact with one listener: timed from the moment the listener appears, scored out of 10
// when the result plane appears.
#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

namespace speech {

class eye_contact : public engine::Component {
public:
    float scene_time_initial = 0;
    float eye_contact_time = 0;
    float eye_contact_time_enter = 0, eye_contact_time_exit = 0;   // seconds since timing began
    int eye_contact_incomplete = 0;                                 // 1 while the gaze is in the box
    float eye_contact_perc = 0;
    float score = 0;
    int eye_contact_plane_trigger = 0, woman_eye_contact_trigger = 0;

    // Set in the scene.
    engine::Ref<engine::Object> eye_contact_plane, woman_eye_contact;
    engine::Ref<engine::Text> Text_eye_stats_score, Text_eye_stats;

    void frame() override;

    void eye_contact_begin();
    void eye_contact_box();
    void eye_contact_box_NOT();
    void total_eye_contact_time();
    void eye_contact_precentage();

private:
    float since_start() const;
    void reset();
};

}  // namespace speech
