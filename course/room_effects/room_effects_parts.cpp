#include "course/room_effects/room_effects_parts.h"

#include "course/room_effects/ambience.h"
#include "course/room_effects/flash_bursts.h"
#include "course/room_effects/movers.h"
#include "platform/component_parts.h"

namespace room_effects {

void register_content_types() {
    using namespace bundles;
    using P = Press_cam_flash_people;
    register_part(component_part<P>("Press_cam_flash_people", {child("anim", &P::anim), child("flash", &P::flash),
                                                               child("cam_shutter", &P::cam_shutter)}));
    register_part(component_part<cam_flash_press>(
        "cam_flash_press", {child("flash", &cam_flash_press::flash), child("cam_shutter", &cam_flash_press::cam_shutter)}));
    using C2 = cam_flash_press2;
    register_part(component_part<C2>("cam_flash_press2", {child("flash", &C2::flash), child("flash_sphere", &C2::flash_sphere),
                                                          child("cam_shutter", &C2::cam_shutter)}));
    register_part(component_part<loading_rotator>("loading_rotator", {vec3("rotateSpeeds", &loading_rotator::rotateSpeeds)}));
    using LV = loading_rotator_variable;
    register_part(component_part<LV>("loading_rotator_variable",
                                     {vec3("rotateSpeeds", &LV::rotateSpeeds), number("speed", &LV::speed)}));
    register_part(component_part<spin_rooms>("spin_rooms", {}));
    register_part(component_part<rotate_cam_for_vid>("rotate_cam_for_vid", {}));
    register_part(component_part<audio_features>(
        "audio_features", {child("audio_env1", &audio_features::audio_env1), child("audio_env2", &audio_features::audio_env2)}));
    register_part(component_part<play_audio>("play_audio", {}));
}

}  // namespace room_effects
