#include "scenes/registry.h"

#include "scenes/families.h"

namespace scenes {

const engine::SceneRegistry& registry() {
    static const engine::SceneRegistry r = [] {
        engine::SceneRegistry reg;
        register_intro_scene(reg);
        register_main_room(reg);
        register_base_rooms(reg);
        register_course_variants(reg);
        register_standalone_scenes(reg);
        register_anxiety_rooms(reg);
        register_live_rooms(reg);
        return reg;
    }();
    return r;
}

}  // namespace scenes
