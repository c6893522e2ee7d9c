/*
 * Sets one scale factor on the headset device at begin.
 */
#include "app/launch/change_eye_res.h"

#include "platform/vr_input.h"

namespace app {

void change_eye_res::begin() { service<engine::VrDevice>().set_eye_texture_scale(1.4f); }

}  // namespace app
