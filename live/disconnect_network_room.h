// Leaves the room service in a scene that must not stay connected.
#pragma once

#include "platform/scene.h"

namespace live {

class disconnect_network_room : public engine::Component {
public:
    void begin() override;
};

}  // namespace live
