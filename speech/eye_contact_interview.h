// Eye contact with the interviewer of the general interview room: like the listener's, but timed
// by the time in the scene refreshed each frame, an interval still open at scoring is not
// counted, and the score drops the remainder of the rounded percentage.
#pragma once

#include "speech/eye_contact_score.h"

namespace speech {

class course_int_gen_eye_contact : public EyeContactScoring {
public:
    float time_in_scene = 0;
    int interviewer_eye_contact_trigger = 0;

    // Set in the scene.
    engine::Ref<engine::Object> interviewer_eye_contact, eye_contact_obj, button_start, button_end;

    void frame() override;

    void eye_contact_box();
    void eye_contact_box_NOT();
    void eye_contact_precentage() override;
    void eye_contact_active_obj();
    void eye_contact_active_plane();
};

}  // namespace speech
