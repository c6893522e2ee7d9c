// A sphere around the viewer that fades a second after the scene begins: out (and away) with a
// negative speed, in with a positive one.
#pragma once

#include "platform/scene.h"
#include "platform/sphere_fade.h"

namespace app {

class fade_object : public engine::Component {
public:
    engine::Ref<engine::Object> sphere_fade;   // set in the scene
    float fadeSpeed = 2;                       // alpha change per second
    float alpha = 0;
    int fade_in = 0;                           // 1 while fading

    void begin() override { start(fade_out_sphere()); }
    void frame() override;
    void fade_out_fn_obj() { fade_in = 1; }

private:
    engine::Routine fade_out_sphere();
    engine::SphereFade fade_;
};

}  // namespace app
