// The scene's event hub: the object that carries input events and the scene's controllers.
#pragma once

#include "platform/scene.h"

namespace kits {

engine::Object& event_hub(engine::SceneBuilder& s);

}  // namespace kits
