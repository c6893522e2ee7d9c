#include "live/room/avatar_movement_interact.h"

#include "platform/multiplayer.h"
#include "platform/ui.h"

namespace live {

void avatar_movement_interact::frame() {
    const auto* view = object().get<rooms::NetworkView>();
    if (!view || !view->is_mine() || !neck) return;
    const engine::Camera* camera = engine::main_camera(runtime());
    if (!camera) return;
    neck->transform().set_rotation(camera->object().transform().rotation());
    // The bone's axes differ from the camera's: forward first, then right, then up.
    neck->transform().rotate({0, 0, -90});
    neck->transform().rotate({180, 0, 0});
    neck->transform().rotate({0, 1, 0});
}

}  // namespace live
