// Leaving live training: disconnects from the room service, waits frame by frame until the client
// is no longer connected, then loads the main room.
#pragma once

#include "platform/multiplayer.h"
#include "platform/scene.h"

namespace live {

engine::Routine leave_for_main_room(rooms::Multiplayer& mp, engine::Scenes& scenes);

}  // namespace live
