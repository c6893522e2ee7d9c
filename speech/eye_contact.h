// Eye contact with one listener: timed from the moment the listener appears, scored out of 10
// when the result plane appears.
#pragma once

#include "speech/eye_contact_score.h"

namespace speech {

class eye_contact : public EyeContactScoring {
public:
    int eye_contact_incomplete = 0;   // 1 while the gaze is in the box
    int woman_eye_contact_trigger = 0;
    engine::Ref<engine::Object> woman_eye_contact;   // the listener, set in the scene

    void frame() override;

    void eye_contact_box();
    void eye_contact_box_NOT();
    void eye_contact_precentage() override;

private:
    float since_start() const { return time().time - scene_time_initial; }
};

}  // namespace speech
