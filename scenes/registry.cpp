#include "scenes/registry.h"

#include "scenes/families.h"

namespace scenes {

const engine::SceneRegistry& registry() {
    static const engine::SceneRegistry r = [] {
        engine::SceneRegistry reg;
        register_intro_scene(reg);
        return reg;
    }();
    return r;
}

}  // namespace scenes
