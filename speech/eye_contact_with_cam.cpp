#include "speech/eye_contact_with_cam.h"

namespace speech {

// The eye models face along their own x axis, hence the quarter turn after aiming.
void eye_contact_with_cam::late_frame() {
    engine::Transform& t = eye_ball->transform();
    t.look_at(engine::Vec3{0, 0, 0}, engine::Vec3::up());
    t.rotate(engine::Vec3{0, 90, 0}, engine::Space::self);
}

}  // namespace speech
