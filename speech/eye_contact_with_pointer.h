// Hooks of the elevator-pitch lessons around their eye-contact scoring. What they might analyse
// is not settled: for now they only look for the head camera.
#pragma once

#include "platform/scene.h"

namespace speech {

class eye_contact_with_pointer : public engine::Component {
public:
    void begin_analysis();
    void end_analysis();

private:
    void find_head_camera();
};

}  // namespace speech
