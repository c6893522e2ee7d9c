// A room's five intro panels, hidden, and the `additive_main_room_intro` that shows the one
// belonging to the active scene.
#pragma once

#include "app/navigation/additive_main_room_intro.h"
#include "platform/scene.h"

namespace kits {

// intro_panels / scene_intro1 .. scene_intro5 (hidden)
navigation::additive_main_room_intro& intro_panels(engine::SceneBuilder& s);

}  // namespace kits
