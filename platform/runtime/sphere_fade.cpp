/*
 * Fades a sphere by moving its material's alpha up, down, or up and then down, one step per frame
 * call. start picks the first phase, and frame advances it and reports the turning points as
 * events. A darken-only fade ends in holding, where alpha stays put until the next start.
 */
#include "platform/sphere_fade.h"

#include <algorithm>

#include "platform/ui.h"

namespace engine {

void SphereFade::start(FadePath path, FadeForm form, float from_alpha) {
    path_ = path;
    form_ = form;
    alpha_ = from_alpha;
    phase_ = path == FadePath::clear ? Phase::clearing : Phase::darkening;
}

// From 0 with step 0.5, a clamped fade reports dark on the second call, when alpha reaches 1. An
// unclamped one tests before adding: it goes 0.5, 1.0, 1.5 and reports dark on the fourth call.
FadeEvent SphereFade::darken(float step) {
    if (form_.clamped) {
        alpha_ = std::clamp(alpha_ + step, 0.0f, 1.0f);
        if (alpha_ < 1) return FadeEvent::none;
    } else if (alpha_ <= 1) {
        alpha_ += step;
        return FadeEvent::none;
    }
    phase_ = path_ == FadePath::darken ? Phase::holding : Phase::clearing;
    return FadeEvent::dark;
}

FadeEvent SphereFade::clear(float step) {
    if (form_.clamped) {
        alpha_ = std::clamp(alpha_ - step, 0.0f, 1.0f);
        if (alpha_ > 0) return FadeEvent::none;
    } else if (alpha_ > 0.01f) {
        // The last step may take alpha below 0; the following call finds it at or under 0.01 and
        // reports cleared.
        alpha_ -= step;
        return FadeEvent::none;
    }
    phase_ = Phase::idle;
    return FadeEvent::cleared;
}

FadeEvent SphereFade::frame(Object* sphere, float dt) {
    if (phase_ == Phase::idle) return FadeEvent::none;
    if (sphere && form_.shows_sphere) sphere->set_active(true);
    const float step = form_.per_second ? form_.rate * dt : form_.rate;
    FadeEvent event = FadeEvent::none;
    if (phase_ == Phase::darkening) event = darken(step);
    // An unclamped fade starts clearing in the frame that finds it dark.
    const bool clears_now = phase_ == Phase::clearing && (event == FadeEvent::none || !form_.clamped);
    // After an unclamped fade turns dark, alpha is still above 1, so clear takes a first step,
    // returns none and the dark event survives.
    if (clears_now && clear(step) == FadeEvent::cleared) event = FadeEvent::cleared;
    if (sphere) {
        if (auto* r = sphere->get<Renderer>(); r && r->material) r->material->color = r->material->color.with_alpha(alpha_);
        if (event == FadeEvent::cleared) sphere->set_active(false);
    }
    return event;
}

// A missing sphere, renderer or material counts as fully transparent.
float material_alpha(const Object* sphere) {
    const auto* r = sphere ? sphere->get<Renderer>() : nullptr;
    return r && r->material ? r->material->color.a : 0.0f;
}

}  // namespace engine
