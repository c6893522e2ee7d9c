// The parts of the VR camera rig (cameras, gaze pointer, reticle), looked up by their fixed names.
#pragma once

#include <string_view>

#include "platform/scene.h"

namespace app {

// The object named `name` inside the shown camera rig, hidden or not; null when there is none.
engine::Object* rig_part(engine::Runtime& rt, std::string_view name);

}  // namespace app
