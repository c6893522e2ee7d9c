// Placed in a course variant: when the variant begins, adds its base room on top of it. The
// variant stays the active scene, so everything in the base room sees the variant's name.
#pragma once

#include "platform/scene.h"

namespace navigation {

class load_scene_additive : public engine::Component {
public:
    void begin() override;
};

}  // namespace navigation
