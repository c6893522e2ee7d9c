// The speaking-anxiety room: reached by no opener, and holding intro panels of its own.
#include "scenes/families.h"
#include "scenes/kits/camera_rig.h"
#include "scenes/kits/event_hub.h"
#include "scenes/kits/intro_panels.h"
#include "scenes/kits/scene_openers.h"
#include "scenes/kits/usage_tracker.h"

namespace scenes {

void anxiety_room(engine::SceneBuilder& s, const SceneKits& own) {
    kits::camera_rig(s);
    kits::event_hub(s);
    kits::usage_tracker(s);
    kits::main_menu_button(s);
    kits::intro_panels(s);
    place(s, own);
}

}  // namespace scenes
