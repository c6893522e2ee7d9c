/*
 * Turns the label each frame to point away from the camera, shifted by corr; without a main camera
 * it keeps its last direction.
 */
#include "app/ui/tip.h"

#include "platform/ui.h"

namespace app {

void Tip::frame() {
    const engine::Camera* camera = engine::main_camera(runtime());
    if (!camera) return;
    auto& t = object().transform();
    dir = t.position() - camera->object().transform().position();
    t.set_forward(dir + corr);
}

}  // namespace app
