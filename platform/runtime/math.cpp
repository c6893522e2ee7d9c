/*
 * Implements the vector and quaternion arithmetic behind positions and rotations. The functions
 * are pure and share no state. Angles are degrees at the interface and radians inside. A product
 * of quaternions applies its right-hand factor first, and euler, euler_angles and look_rotation
 * all depend on that order and on the same axes, so they must be changed together.
 */
#include "platform/math.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {
constexpr float deg_to_rad = std::numbers::pi_v<float> / 180.0f;
constexpr float rad_to_deg = 180.0f / std::numbers::pi_v<float>;

float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

float wrap_degrees(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative angle such as -0.000001 rounds to exactly 360 when 360 is added, which must
    // become 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
}  // namespace

Vec3 Vec3::normalized() const {
    const float len = length();
    // Vectors too short to have a reliable direction become zero, and look_rotation tests for that
    // result.
    return len > 1e-5f ? *this / len : Vec3::zero();
}

float distance(Vec3 a, Vec3 b) { return (a - b).length(); }

Vec3 move_towards(Vec3 from, Vec3 to, float max_step) {
    const Vec3 delta = to - from;
    const float len = delta.length();
    // Returning the target itself avoids overshoot: from 9 towards 10 with a step of 3 gives 10,
    // not 12. The zero test prevents a division by zero when max_step is negative.
    if (len <= max_step || len == 0.0f) return to;
    return from + delta / len * max_step;
}

Vec3 lerp(Vec3 a, Vec3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates without building a matrix; the shortcut holds only for a quaternion of unit length.
Vec3 operator*(Quat q, Vec3 v) {
    const Vec3 u{q.x, q.y, q.z};
    const Vec3 t = 2.0f * cross(u, v);
    return v + q.w * t + cross(u, t);
}

Quat Quat::angle_axis(float deg, Vec3 axis) {
    const Vec3 n = axis.normalized();
    const float half = deg * deg_to_rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::euler(float x_deg, float y_deg, float z_deg) {
    // Read from the right: the turn about Z comes first, then X, then Y.
    return angle_axis(y_deg, Vec3::up()) * angle_axis(x_deg, Vec3::right()) *
           angle_axis(z_deg, Vec3::forward());
}

Quat Quat::normalized() const {
    const float n = std::sqrt(x * x + y * y + z * z + w * w);
    return n > 0 ? Quat{x / n, y / n, z / n, w / n} : identity();
}

Vec3 Quat::euler_angles() const {
    // Inverse of Y * X * Z: read the rotated basis.
    const Vec3 fwd = *this * Vec3::forward();
    const Vec3 up = *this * Vec3::up();
    const Vec3 right = *this * Vec3::right();
    // In this order the forward axis ends with y = -sin(x). Rounding can push that just past 1,
    // where asin would give NaN, hence the clamp.
    const float sin_x = std::clamp(-fwd.y, -1.0f, 1.0f);
    const float ex = std::asin(sin_x);
    float ey, ez;
    // Beyond about 89.2 degrees of pitch, yaw and roll turn about nearly the same axis and the
    // usual atan2 arguments shrink towards zero. The other branch puts the whole turn into yaw and
    // sets roll to 0.
    if (std::fabs(sin_x) < 0.9999f) {
        ey = std::atan2(fwd.x, fwd.z);
        ez = std::atan2(right.y, up.y);
    } else {
        ey = std::atan2(-right.z, right.x);
        ez = 0.0f;
    }
    return {wrap_degrees(ex * rad_to_deg), wrap_degrees(ey * rad_to_deg), wrap_degrees(ez * rad_to_deg)};
}

Quat Quat::look_rotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.normalized();
    if (f == Vec3::zero()) return identity();
    Vec3 r = cross(up, f).normalized();
    // When up is parallel to f the cross product vanishes, so another reference axis is tried, and
    // finally a fixed one.
    if (r == Vec3::zero()) r = cross(Vec3::forward(), f).normalized();
    if (r == Vec3::zero()) r = Vec3::right();
    const Vec3 u = cross(f, r);
    // Rotation matrix with columns r, u, f to a quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quat q;
    // Each branch derives the largest component first, which keeps the divisor s well away from
    // zero. The identity has trace 3, so s = 4 and w = 1; a half turn about Y has trace -1 and
    // takes the m11 branch with y = 1.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

float angle_between(Quat a, Quat b) {
    // The dot product is the cosine of half the angle, hence the doubling below. Its sign is
    // dropped because q and -q are the same rotation.
    const float d = std::fabs(dot(a, b));
    return 2.0f * std::acos(std::min(d, 1.0f)) * rad_to_deg;
}

Quat slerp(Quat a, Quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float cos_arc = dot(a, b);
    // q and -q are the same rotation; the one on a's side of the sphere is the shorter way.
    if (cos_arc < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cos_arc = -cos_arc;
    }
    float wa = 1 - t, wb = t;
    // For nearly equal rotations sin_arc approaches zero and the division becomes unstable, so the
    // linear weights stay and the final normalisation corrects the length.
    if (cos_arc < 0.9995f) {
        const float arc = std::acos(cos_arc);
        const float sin_arc = std::sin(arc);
        wa = std::sin((1 - t) * arc) / sin_arc;
        wb = std::sin(t * arc) / sin_arc;
    }
    return Quat{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}.normalized();
}

}  // namespace engine
