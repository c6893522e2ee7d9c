// The shared slides of a live room: the slide screen (a second one in the lecture hall), the
// slide control with its network view and its three buttons, the sharing notice and the
// live-audio upload button; their controller sits on the scene's EventHub.
#pragma once

#include "platform/scene.h"

namespace kits {

void shared_slides(engine::SceneBuilder& s);
void shared_slides_two_screens(engine::SceneBuilder& s);

}  // namespace kits
