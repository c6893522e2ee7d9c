#include "app/ui/fade_object.h"

#include <cmath>

namespace app {

engine::Routine fade_object::fade_out_sphere() {
    co_await engine::seconds(1);
    fade_in = 1;
}

void fade_object::frame() {
    if (fade_in != 1) return;
    // The room places its sphere: the fade leaves its visibility alone until it is clear.
    if (!fade_.running())
        fade_.start(fadeSpeed > 0 ? engine::FadePath::darken : engine::FadePath::clear,
                    {.rate = std::abs(fadeSpeed), .per_second = true, .clamped = true, .shows_sphere = false}, alpha);
    const engine::FadeEvent event = fade_.frame(&*sphere_fade, time().delta);
    alpha = fade_.alpha();
    if (event == engine::FadeEvent::cleared) fade_in = 0;
}

}  // namespace app
