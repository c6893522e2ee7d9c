/*
 * Stores position, rotation and scale relative to the parent and works out world values on demand
 * by recursing up the parents. Nothing is cached, so moving a parent shows at once in its
 * children, and each read costs a walk to the root. World setters convert back to local values;
 * without a parent the two are the same.
 */
#include "platform/transform.h"

#include "platform/runtime/object.h"

namespace engine {

Vec3 Transform::position() const {
    const Object* p = owner_.parent();
    if (!p) return local_position_;
    const Transform& pt = p->transform();
    const Vec3 s = pt.lossy_scale();
    // Scale comes first, then the parent's rotation, then its position. With an unrotated parent
    // at x = 10 and scale 2, local x = 1 gives world x = 12.
    const Vec3 scaled{local_position_.x * s.x, local_position_.y * s.y, local_position_.z * s.z};
    return pt.position() + pt.rotation() * scaled;
}

void Transform::set_position(Vec3 world) {
    const Object* p = owner_.parent();
    if (!p) {
        local_position_ = world;
        return;
    }
    const Transform& pt = p->transform();
    // Undoes position() in reverse order: subtract the parent's position, undo its rotation, then
    // divide by its scale.
    const Vec3 local = pt.rotation().inverse() * (world - pt.position());
    const Vec3 s = pt.lossy_scale();
    // An axis the parent scales to 0 cannot be inverted, so its local coordinate becomes 0 instead
    // of dividing by zero.
    local_position_ = {s.x != 0 ? local.x / s.x : 0, s.y != 0 ? local.y / s.y : 0, s.z != 0 ? local.z / s.z : 0};
}

Quat Transform::rotation() const {
    const Object* p = owner_.parent();
    return p ? (p->transform().rotation() * local_rotation_).normalized() : local_rotation_;
}

void Transform::set_rotation(Quat world) {
    const Object* p = owner_.parent();
    local_rotation_ = p ? (p->transform().rotation().inverse() * world).normalized() : world.normalized();
}

// Multiplies axis by axis and ignores rotation, so it does not describe the skew a rotated child
// gets under an unevenly scaled parent.
Vec3 Transform::lossy_scale() const {
    const Object* p = owner_.parent();
    if (!p) return local_scale_;
    const Vec3 ps = p->transform().lossy_scale();
    return {ps.x * local_scale_.x, ps.y * local_scale_.y, ps.z * local_scale_.z};
}

void Transform::set_forward(Vec3 dir) {
    // A direction without length names no rotation, so the current one is kept.
    if (dir.normalized() == Vec3::zero()) return;
    set_rotation(Quat::look_rotation(dir, Vec3::up()));
}

void Transform::look_at(Vec3 target, Vec3 world_up) {
    const Vec3 dir = target - position();
    if (dir.normalized() == Vec3::zero()) return;
    set_rotation(Quat::look_rotation(dir, world_up));
}

void Transform::rotate(Vec3 euler_deg, Space space) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's;
    // swapping the order would swap the meaning of `space`.
    const Quat q = Quat::euler(euler_deg);
    if (space == Space::self)
        local_rotation_ = (local_rotation_ * q).normalized();
    else
        set_rotation(q * rotation());
}

void Transform::rotate_around_axis(Vec3 axis, float deg, Space space) {
    const Quat q = Quat::angle_axis(deg, axis);
    if (space == Space::self)
        local_rotation_ = (local_rotation_ * q).normalized();
    else
        set_rotation(q * rotation());
}

void Transform::translate(Vec3 offset, Space space) {
    // The self offset is rotated but not scaled: an object of scale 2 still moves one world unit
    // for an offset of length 1.
    set_position(position() + (space == Space::self ? rotation() * offset : offset));
}

}  // namespace engine
