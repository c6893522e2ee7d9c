// The fade sphere: a sphere around the viewer whose material alpha hides the room while the room
// changes. It darkens, clears, or darkens and then clears, keeping its red, green and blue. The
// lessons and the rooms that fade all drive it through this one piece.
#pragma once

#include "platform/scene.h"

namespace engine {

// How fast the alpha moves, and where a fade turns and ends.
struct FadeForm {
    float rate = 0;            // alpha change per frame, or per second of game time
    bool per_second = false;
    // Clamped: the alpha stays within 0..1, the sphere is dark at 1 and clear at 0, and the frame
    // that turns it does not move it further. Otherwise it is dark once above 1 (the clearing
    // starts in that same frame) and clear at 0.01 or below, as the per-frame lesson fades are.
    bool clamped = false;
    // Shows the sphere in every frame of the fade (a room whose sphere is placed shown leaves it).
    bool shows_sphere = true;
};

enum class FadePath { clear, darken, darken_then_clear };

// What a frame of the fade reached: the darkest point (where the room is switched), or the end.
enum class FadeEvent { none, dark, cleared };

class SphereFade {
public:
    // Starts from `from_alpha`; a fade already running is replaced.
    void start(FadePath path, FadeForm form, float from_alpha);
    void stop() { phase_ = Phase::idle; }
    bool running() const { return phase_ != Phase::idle; }
    bool clearing() const { return phase_ == Phase::clearing; }
    float alpha() const { return alpha_; }

    // One frame of `dt` seconds on `sphere` (none: the alpha still moves): writes the alpha into
    // its material and hides it once clear. A darken-only fade holds at its darkest and never ends.
    FadeEvent frame(Object* sphere, float dt);

private:
    enum class Phase { idle, darkening, holding, clearing };
    FadeEvent darken(float step);
    FadeEvent clear(float step);

    Phase phase_ = Phase::idle;
    FadePath path_ = FadePath::clear;
    FadeForm form_;
    float alpha_ = 0;
};

// The alpha of the sphere's material; 0 when it has none.
float material_alpha(const Object* sphere);

}  // namespace engine
