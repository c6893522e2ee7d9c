/*
 * Rewrites the floor text each frame from the scene clock until 11 s, leaving 0 on display.
 */
#include "scenarios/business/floor_num_elevator.h"

#include "scenarios/business/floor_countdown.h"

namespace business {

void floor_num_elevator::frame() {
    const float t = time().since_scene_load;
    if (!floor_counting(num_floors, t)) return;
    if (auto* text = floor_text.get()) text->set_text(floor_shown(num_floors, t));
}

}  // namespace business
