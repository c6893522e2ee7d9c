// The phone build's start-up scene.
#include "scenes/families.h"
#include "scenes/kits/camera_rig.h"
#include "scenes/kits/event_hub.h"

namespace scenes {

void register_intro_scene(engine::SceneRegistry& reg) {
    reg.add("intro_scene", [](engine::SceneBuilder& s) {
        kits::camera_rig(s);
        kits::event_hub(s);
    });
}

}  // namespace scenes
