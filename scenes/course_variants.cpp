// The course variants: each holds what is particular to its lesson and adds its base room on
// top of itself when it begins (the rows of the variant table).
#include <string>

#include "app/navigation/load_scene_additive.h"
#include "app/navigation/scene_tables.h"
#include "scenes/families.h"
#include "scenes/kits/camera_rig.h"
#include "scenes/kits/client_scenes.h"
#include "scenes/kits/event_hub.h"
#include "scenes/kits/scene_openers.h"
#include "scenes/kits/usage_tracker.h"

namespace scenes {
namespace {

void fit_out_course_variant(engine::SceneBuilder& s) {
    kits::camera_rig(s);
    kits::event_hub(s);
    kits::usage_tracker(s);
    kits::main_menu_button(s);
    kits::client_scene(s);
    s.object("base_room").add<navigation::load_scene_additive>();
}

}  // namespace

void register_course_variants(engine::SceneRegistry& reg) {
    for (const navigation::Variant& row : navigation::variants) reg.add(std::string(row.scene), fit_out_course_variant);
}

}  // namespace scenes
