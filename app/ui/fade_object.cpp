#include "app/ui/fade_object.h"

#include <algorithm>

#include "platform/ui.h"

namespace app {

engine::Routine fade_object::fade_out_sphere() {
    co_await engine::seconds(1);
    fade_in = 1;
}

void fade_object::frame() {
    if (fade_in != 1) return;
    alpha = std::clamp(alpha + fadeSpeed * time().delta, 0.0f, 1.0f);
    if (auto* r = sphere_fade->get<engine::Renderer>(); r && r->material)
        r->material->color = r->material->color.with_alpha(alpha);
    if (alpha == 0) {
        fade_in = 0;
        sphere_fade->set_active(false);
    }
}

}  // namespace app
