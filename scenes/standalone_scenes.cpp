// The standalone scene: a room or lesson that stands on its own, with no base room under it and
// no intro panels of the intro table.
#include "scenes/families.h"
#include "scenes/kits/bundle_loader.h"
#include "scenes/kits/camera_rig.h"
#include "scenes/kits/event_hub.h"
#include "scenes/kits/scene_openers.h"
#include "scenes/kits/usage_tracker.h"

namespace scenes {

void standalone_scene(engine::SceneBuilder& s, const SceneKits& own) {
    kits::camera_rig(s);
    kits::event_hub(s);
    kits::usage_tracker(s);
    kits::main_menu_button(s);
    kits::bundle_loader(s);
    place(s, own);
}

}  // namespace scenes
