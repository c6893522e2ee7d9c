// Heads and eyes that follow the viewer, applied after animation each frame: a head turned
// towards its target with eyes on the room's centre, eyes that rest on whichever target lies in
// view, a head pointed at the viewer. A target left unset is the main camera, found at begin.
#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

namespace audience {

class HeadFollowAvatar : public engine::Component {
public:
    engine::Ref<engine::Object> head, eye_left, eye_right, target;
    float mul = 2, factor = 1;
    engine::Vec3 corr{};
    engine::Vec3 dir{};

    void begin() override;
    void late_frame() override;
};

class ViewInterestAvatar : public engine::Component {
public:
    engine::Ref<engine::Object> Head, Leye, Reye;
    std::vector<engine::Ref<engine::Object>> Targets;
    float Accuracy = 15;
    engine::Vec3 corr{};

    void begin() override;
    void late_frame() override;
};

class point_at_cam : public engine::Component {
public:
    engine::Ref<engine::Object> head, target;
    engine::Vec3 up_or_down{};

    void begin() override;
    void late_frame() override;
};

}  // namespace audience
