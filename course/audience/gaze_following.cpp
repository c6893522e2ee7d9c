/*
 * Turns heads and eyes towards targets in late_frame(), after begin() has filled an unset target
 * with the main camera. The three components differ in how they aim: by scaled offsets, by a test
 * on each target, or by looking straight at it.
 */
#include "course/audience/gaze_following.h"

#include "platform/ui.h"

namespace audience {
namespace {

// A target already set is kept; with no main camera it stays unset.
void default_to_camera(engine::Runtime& rt, engine::Ref<engine::Object>& target) {
    if (target) return;
    if (engine::Camera* cam = engine::main_camera(rt)) target = &cam->object();
}

}  // namespace

void HeadFollowAvatar::begin() { default_to_camera(runtime(), target); }

void HeadFollowAvatar::late_frame() {
    engine::Transform& h = head->transform();
    dir = (target->transform().position() - h.position()) * mul * factor;
    // The quaternion's own components, not its angles, are taken as degrees: the avatars' heads
    // were tuned to this turn.
    const engine::Quat q = h.rotation();
    // The offset's z drives the turn about y, and its y the turn about z.
    h.set_euler_angles({q.x + dir.x + corr.x, q.y - dir.z + corr.y, q.z + dir.y + corr.z});
    for (engine::Object* eye : {eye_left.operator->(), eye_right.operator->()}) {
        eye->transform().look_at(engine::Vec3::zero(), engine::Vec3::up());
        // The extra turn must follow look_at, which sets the rotation afresh.
        eye->transform().rotate({0, 90, 0});
    }
}

void ViewInterestAvatar::begin() {
    if (!Targets.empty()) return;
    engine::Ref<engine::Object> camera;
    default_to_camera(runtime(), camera);
    if (camera) Targets.push_back(camera);
}

void ViewInterestAvatar::late_frame() {
    const engine::Vec3 f = Head->transform().forward();
    // Targets are tried in order and the last one to pass decides where the eyes rest. If none
    // passes, the eyes are left as they were.
    for (const auto& t : Targets) {
        const engine::Vec3 p = t->transform().position();
        const engine::Vec3 d = Head->transform().position() - p;
        // With Accuracy 15, forward x 0 and the head at x 0, a target at x 10 gives 10 and passes
        // on that axis.
        if (!(Accuracy >= f.x - d.x && Accuracy >= f.y - d.y && Accuracy >= f.z - d.z)) continue;
        for (engine::Object* eye : {Leye.operator->(), Reye.operator->()}) {
            eye->transform().look_at(p);
            eye->transform().rotate(corr);
        }
    }
}

void point_at_cam::begin() { default_to_camera(runtime(), target); }

void point_at_cam::late_frame() {
    head->transform().look_at(target->transform().position());
    head->transform().rotate(up_or_down);
}

}  // namespace audience
