// The live-training rooms: the lobby, and the networked rooms that the group moves between.
#include "scenes/families.h"
#include "scenes/kits/bundle_loader.h"
#include "scenes/kits/camera_rig.h"
#include "scenes/kits/event_hub.h"
#include "scenes/kits/live_room_seats.h"
#include "scenes/kits/scene_openers.h"
#include "scenes/kits/usage_tracker.h"

namespace scenes {

// The room's own kits are placed after the common objects and before the bundle loader; a
// standalone scene places its loader first. Keep that order in mind when a row is moved from one
// plan to the other.
void live_room(engine::SceneBuilder& s, const SceneKits& own) {
    kits::camera_rig(s);
    kits::event_hub(s);
    kits::usage_tracker(s);
    kits::main_menu_button(s);
    place(s, own);
    kits::bundle_loader(s);
}

// Differs from live_room in keeping the camera rig and the event hub that the kits return, because
// the seats are built from both. The seats come before the room's own kits, so shared slides and
// the feedback panel are placed in a room that already has them.
void voip_room(engine::SceneBuilder& s, const SceneKits& own) {
    engine::Object& rig = kits::camera_rig(s);
    engine::Object& hub = kits::event_hub(s);
    kits::usage_tracker(s);
    kits::main_menu_button(s);
    kits::live_room_seats(s, hub, rig);
    place(s, own);
    kits::bundle_loader(s);
}

}  // namespace scenes
