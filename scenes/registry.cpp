#include "scenes/registry.h"

#include <string>

#include "scenes/families.h"

namespace scenes {

void register_each(engine::SceneRegistry& reg, std::span<const std::string_view> names,
                   const engine::SceneBuildFn& build) {
    for (std::string_view name : names) reg.add(std::string(name), build);
}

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
