// Keeps a listener's eye turned towards the user, after every other update of the frame.
#pragma once

#include "platform/scene.h"

namespace speech {

class eye_contact_with_cam : public engine::Component {
public:
    engine::Ref<engine::Object> eye_ball;   // set in the scene

    void late_frame() override;
};

}  // namespace speech
