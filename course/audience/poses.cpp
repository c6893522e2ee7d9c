/*
 * Turns a wrist once at begin, and places a walker each frame from the elapsed time.
 */
#include "course/audience/poses.h"

namespace audience {

void Rotate_wrist::begin() {
    avatar_wrist->transform().rotate({0, 0, -90});
    avatar_wrist->transform().rotate({0, 90, 0});
}

void walking_avatar::frame() {
    constexpr engine::Vec3 start{10.57143f, -0.1082858f, -0.3f};
    constexpr engine::Vec3 step{-0.02f, 0, -0.015f};
    // Each second adds -0.9 to x and -0.675 to z.
    object().transform().set_local_position(start + step * 45 * time().time);
}

}  // namespace audience
