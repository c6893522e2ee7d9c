// The phone build's start-up scene.
#include "scenes/families.h"
#include "scenes/kits/camera_rig.h"
#include "scenes/kits/event_hub.h"
#include "scenes/kits/usage_tracker.h"

namespace scenes {

void register_intro_scene(engine::SceneRegistry& reg) {
    reg.add("intro_scene", [](engine::SceneBuilder& s) {
        kits::camera_rig(s);
        kits::event_hub(s);
        kits::usage_tracker(s);
    });
}

}  // namespace scenes
