// The live-training lobby's panels, fields, buttons and player-list row template.
#pragma once

#include "platform/scene.h"

namespace kits {

void live_lobby(engine::SceneBuilder& s);

}  // namespace kits
