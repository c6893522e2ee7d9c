// Eye contact with the interviewer of the general interview room: like the listener's, but timed
// from the frame's refreshed time in the scene, an interval still open at scoring is not counted,
// and the score drops the remainder of the rounded percentage.
#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

namespace speech {

class course_int_gen_eye_contact : public engine::Component {
public:
    float scene_time_initial = 0;
    float time_in_scene = 0;
    float eye_contact_time = 0;
    float eye_contact_time_enter = 0, eye_contact_time_exit = 0;
    float eye_contact_perc = 0;
    float score = 0;
    int eye_contact_plane_trigger = 0, interviewer_eye_contact_trigger = 0;

    // Set in the scene.
    engine::Ref<engine::Object> eye_contact_plane, interviewer_eye_contact;
    engine::Ref<engine::Object> eye_contact_obj, button_start, button_end;
    engine::Ref<engine::Text> Text_eye_stats_score, Text_eye_stats;

    void frame() override;

    void eye_contact_begin();
    void eye_contact_box();
    void eye_contact_box_NOT();
    void total_eye_contact_time();
    void eye_contact_precentage();
    void eye_contact_active_obj();
    void eye_contact_active_plane();
};

}  // namespace speech
