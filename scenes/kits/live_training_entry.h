// The main room's part of live training: the entry canvases and leaving the room service.
#pragma once

#include "platform/scene.h"

namespace kits {

void live_training_entry(engine::SceneBuilder& s);

}  // namespace kits
