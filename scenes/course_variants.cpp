// The course variant: it holds what is particular to its lesson and adds its base room on top of
// itself when it begins (the rows of the variant table).
#include "app/navigation/load_scene_additive.h"
#include "scenes/families.h"
#include "scenes/kits/camera_rig.h"
#include "scenes/kits/event_hub.h"
#include "scenes/kits/scene_openers.h"
#include "scenes/kits/usage_tracker.h"

namespace scenes {

void course_variant(engine::SceneBuilder& s, const SceneKits& own) {
    kits::camera_rig(s);
    kits::event_hub(s);
    kits::usage_tracker(s);
    kits::main_menu_button(s);
    place(s, own);
    s.object("base_room").add<navigation::load_scene_additive>();
}

}  // namespace scenes
