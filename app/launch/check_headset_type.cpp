/*
 * Looks up the gaze pointer in the camera rig at begin and hides it when the loaded device is
 * "daydream".
 */
#include "app/launch/check_headset_type.h"

#include "app/ui/rig_part.h"
#include "platform/vr_input.h"

namespace app {

void check_headset_type::begin() {
    GazePointer_obj = rig_part(runtime(), engine::rig_names::gaze_pointer);
    if (service<engine::VrDevice>().loaded_device_name() == "daydream") GazePointer_obj->set_active(false);
}

}  // namespace app
