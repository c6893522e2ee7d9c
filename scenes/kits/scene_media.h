// The videos and guides that particular scenes hold, placed by the scene's name.
#pragma once

#include "platform/scene.h"

namespace kits {

// Places the room video, media room or guide that the scene being built holds; nothing for
// other scenes.
void scene_media(engine::SceneBuilder& s);

}  // namespace kits
