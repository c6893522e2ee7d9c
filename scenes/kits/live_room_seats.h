// A live room's controls on its event hub: the room's network view and `spawn_avatar` with the
// set-up cover, the avatar picker, the new-room panel, the seat-swap picker, the lead chair (in
// the room that has one) and the exit.
#pragma once

#include "platform/scene.h"

namespace kits {

void live_room_seats(engine::SceneBuilder& s, engine::Object& event_hub, engine::Object& camera_rig);

}  // namespace kits
