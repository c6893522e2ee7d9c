// Turns the neck of the local member's own avatar with their head; the owner's pose relay carries
// it to the others.
#pragma once

#include "platform/scene.h"

namespace live {

class avatar_movement_interact : public engine::Component {
public:
    engine::Ref<engine::Object> neck;   // set by the avatar template

    void frame() override;
};

}  // namespace live
