// A gaze game's target shows its state in its material's alpha (1 full, near 0 drained): the
// games read it back every frame, so the material is the state.
#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

namespace presentation {

// The target's alpha; 0 for a target that is not there or has no material.
inline float target_alpha(const engine::Ref<engine::Object>& target) {
    const auto* o = target.get();
    const auto* r = o ? o->get<engine::Renderer>() : nullptr;
    return r && r->material ? r->material->color.a : 0;
}

inline void set_target_alpha(const engine::Ref<engine::Object>& target, float alpha) {
    auto* o = target.get();
    auto* r = o ? o->get<engine::Renderer>() : nullptr;
    if (r && r->material) r->material->color.a = alpha;
}

// Moves the target's alpha by `delta`; returns the alpha written.
inline float change_target_alpha(const engine::Ref<engine::Object>& target, float delta) {
    const float alpha = target_alpha(target) + delta;
    set_target_alpha(target, alpha);
    return alpha;
}

inline void set_target_shown(const engine::Ref<engine::Object>& target, bool shown) {
    if (auto* o = target.get()) o->set_active(shown);
}

}  // namespace presentation
