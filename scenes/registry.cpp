#include "scenes/registry.h"

namespace scenes {

const engine::SceneRegistry& registry() {
    static const engine::SceneRegistry r = [] {
        engine::SceneRegistry reg;
        return reg;
    }();
    return r;
}

}  // namespace scenes
