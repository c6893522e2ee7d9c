// Live training: the lobby and the five networked rooms that the group moves between.
#include <string_view>

#include "scenes/families.h"
#include "scenes/kits/bundle_loader.h"
#include "scenes/kits/camera_rig.h"
#include "scenes/kits/event_hub.h"
#include "scenes/kits/scene_openers.h"
#include "scenes/kits/usage_tracker.h"

namespace scenes {
namespace {

constexpr std::string_view live_rooms[] = {"voip_lobby", "voip_room1", "voip_room2", "voip_room3", "voip_room4",
                                           "voip_room5"};

void fit_out_live_room(engine::SceneBuilder& s) {
    kits::camera_rig(s);
    kits::event_hub(s);
    kits::usage_tracker(s);
    kits::main_menu_button(s);
    kits::bundle_loader(s);
}

}  // namespace

void register_live_rooms(engine::SceneRegistry& reg) { register_each(reg, live_rooms, fit_out_live_room); }

}  // namespace scenes
