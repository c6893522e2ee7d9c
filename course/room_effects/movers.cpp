/*
 * Turns or shifts each component's own object every frame by a rate times the frame time, so the
 * speed doesn't depend on the frame rate.
 */
#include "course/room_effects/movers.h"

namespace room_effects {
namespace {

constexpr float drift_per_second = 0.2f;

void turn(engine::Object& o, engine::Vec3 degrees_per_second, float dt) { o.transform().rotate(degrees_per_second * dt); }

}  // namespace

void loading_rotator::frame() { turn(object(), rotateSpeeds, time().smooth_delta); }

// With the default values this is -280 * 0.03, or -8.4 degrees per second.
void loading_rotator_variable::frame() { turn(object(), rotateSpeeds * speed, time().smooth_delta); }

// Replaces any earlier rotateSpeeds; the sign stays negative, so every room turns the same way.
void spin_rooms::begin() { rotateSpeeds = {0, 0, random().range(-40.0f, -10.0f)}; }

void spin_rooms::frame() { turn(object(), rotateSpeeds, time().smooth_delta); }

void rotate_cam_for_vid::frame() {
    object().transform().translate(-engine::Vec3::right() * (drift_per_second * time().delta));
}

}  // namespace room_effects
