// The floor display of a lift scene: it counts down from 10 floors from the moment the scene
// loads.
#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

namespace business {

class floor_num_elevator : public engine::Component {
public:
    engine::Ref<engine::Text> floor_text;   // set in the scene
    int num_floors = 0;

    void begin() override { num_floors = 10; }
    void frame() override;
};

}  // namespace business
