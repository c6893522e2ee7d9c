// Objects that turn or drift every frame: loading signs, rotating rooms and a slowly moving video
// camera.
#pragma once

#include "platform/math.h"
#include "platform/scene.h"

namespace room_effects {

// Turns by rotateSpeeds degrees per second, on the smoothed frame time.
class loading_rotator : public engine::Component {
public:
    engine::Vec3 rotateSpeeds{0, 0, -280};
    void frame() override;
};

class loading_rotator_variable : public engine::Component {
public:
    engine::Vec3 rotateSpeeds{0, 0, -280};
    float speed = 0.03f;
    void frame() override;
};

// Turns about its z axis at a speed drawn when the scene begins.
class spin_rooms : public engine::Component {
public:
    engine::Vec3 rotateSpeeds{};
    void begin() override;
    void frame() override;
};

// Drifts along its own left at 0.2 units per second.
class rotate_cam_for_vid : public engine::Component {
public:
    void frame() override;
};

}  // namespace room_effects
