// Lets the VR camera render lens flares, once the rig has settled a second after the scene begins.
#pragma once

#include "platform/scene.h"

namespace app {

class add_flare_layer : public engine::Component {
public:
    void begin() override { start(show_flares()); }

private:
    engine::Routine show_flares();
};

}  // namespace app
