// What the client editions' own scenes hold beyond their family's kits: the Brevant meeting's
// slide-screen removal, the Halvorn board room's video and the zmc room's two videos.
#pragma once

#include "platform/scene.h"

namespace kits {

// Fits out the scene being built when it is one of the client scenes; any other does nothing.
void client_scene(engine::SceneBuilder& s);

}  // namespace kits
