// The base room: a shared room that course variants add on top of themselves. Each also opens on
// its own, and shows the intro panel of whichever scene is active.
#include "scenes/families.h"
#include "scenes/kits/bundle_loader.h"
#include "scenes/kits/camera_rig.h"
#include "scenes/kits/event_hub.h"
#include "scenes/kits/intro_panels.h"
#include "scenes/kits/scene_openers.h"
#include "scenes/kits/usage_tracker.h"

namespace scenes {

// Runs again under every variant that adds the room, with the variant as the active scene: a kit
// that must act once for a variant and its room together (the course-bundle loader) goes here,
// not in the variants.
void base_room(engine::SceneBuilder& s, const SceneKits& own) {
    kits::camera_rig(s);
    kits::event_hub(s);
    kits::usage_tracker(s);
    kits::main_menu_button(s);
    kits::intro_panels(s);
    place(s, own);
    kits::bundle_loader(s);
}

}  // namespace scenes
