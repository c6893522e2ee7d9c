// The speaking-anxiety rooms: reached by no opener, and holding intro panels of their own.
#include <string_view>

#include "scenes/families.h"
#include "scenes/kits/camera_rig.h"
#include "scenes/kits/event_hub.h"
#include "scenes/kits/intro_panels.h"
#include "scenes/kits/scene_openers.h"
#include "scenes/kits/usage_tracker.h"

namespace scenes {
namespace {

constexpr std::string_view anxiety_rooms[] = {"anx_impromptu", "anx_speech_test"};

void fit_out_anxiety_room(engine::SceneBuilder& s) {
    kits::camera_rig(s);
    kits::event_hub(s);
    kits::usage_tracker(s);
    kits::main_menu_button(s);
    kits::intro_panels(s);
}

}  // namespace

void register_anxiety_rooms(engine::SceneRegistry& reg) { register_each(reg, anxiety_rooms, fit_out_anxiety_room); }

}  // namespace scenes
