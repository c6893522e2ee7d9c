// Hides the head-gaze pointer on the controller headset, whose controller brings its own pointer.
#pragma once

#include "platform/scene.h"

namespace app {

class check_headset_type : public engine::Component {
public:
    engine::Ref<engine::Object> GazePointer_obj;   // found in the camera rig

    void begin() override;
};

}  // namespace app
