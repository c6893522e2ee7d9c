/*
 * Runs as a routine, so waiting for the disconnect does not block the frame loop.
 */
#include "live/leave_for_main_room.h"

namespace live {

engine::Routine leave_for_main_room(rooms::Multiplayer& mp, engine::Scenes& scenes) {
    mp.disconnect();
    while (mp.is_connected()) co_await engine::next_frame();
    scenes.load("main_room_1");
}

}  // namespace live
