// The elevator pitches' lessons in their base rooms: the ride panel `intro_scene_speeds` with one
// button a ride (elev_speed_fn_1 .. elev_speed_fn_3), the intro `intro_scene` with its
// `begin_scene` button, both hidden until the lift is there, and `eye_contact_with_pointer`. The
// lesson ends the speech through the room's speech panel, which the scene places before it.
#pragma once

#include "platform/scene.h"

namespace kits {

// course_sal_elev, riding the lift animation of "env_elev".
void sales_elevator_pitch(engine::SceneBuilder& s);
// course_sal_elev2, in the lift-and-lobby scene.
void lift_elevator_pitch(engine::SceneBuilder& s);

}  // namespace kits
