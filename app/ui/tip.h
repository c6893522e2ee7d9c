// A label that turns with the viewer: it faces along the line of sight from the main camera.
#pragma once

#include "platform/scene.h"

namespace app {

class Tip : public engine::Component {
public:
    engine::Vec3 dir;    // from the camera to the label, computed each frame
    engine::Vec3 corr;   // added to the facing direction; set in the scene

    void frame() override;
};

}  // namespace app
