// An object's pose: position, rotation and scale relative to its parent, with world-space views.
// The parent is the owning object's (Object::set_parent, which keeps the world pose or not).
#pragma once

#include "platform/math.h"

namespace engine {

class Object;

enum class Space { self, world };

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Vec3 local_position() const { return local_position_; }
    void set_local_position(Vec3 p) { local_position_ = p; }
    Quat local_rotation() const { return local_rotation_; }
    void set_local_rotation(Quat q) { local_rotation_ = q.normalized(); }
    Vec3 local_euler_angles() const { return local_rotation_.euler_angles(); }
    void set_local_euler_angles(Vec3 deg) { set_local_rotation(Quat::euler(deg)); }
    Vec3 local_scale() const { return local_scale_; }
    void set_local_scale(Vec3 s) { local_scale_ = s; }

    Vec3 position() const;
    void set_position(Vec3 world);
    Quat rotation() const;
    void set_rotation(Quat world);
    Vec3 euler_angles() const { return rotation().euler_angles(); }
    void set_euler_angles(Vec3 deg) { set_rotation(Quat::euler(deg)); }
    Vec3 lossy_scale() const;

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    // Turns the object so that its forward points along `dir` (world up kept up). A zero
    // direction leaves the rotation as it is.
    void set_forward(Vec3 dir);
    void look_at(Vec3 target, Vec3 world_up = Vec3::up());
    void rotate(Vec3 euler_deg, Space space = Space::self);
    void rotate_around_axis(Vec3 axis, float deg, Space space = Space::self);
    void translate(Vec3 offset, Space space = Space::self);

private:
    Object& owner_;
    Vec3 local_position_{};
    Quat local_rotation_{};
    Vec3 local_scale_ = Vec3::one();
};

}  // namespace engine
