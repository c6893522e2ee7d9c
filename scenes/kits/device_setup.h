// The device components of the first scenes (permissions, storage folder, eye resolution,
// headset adaptation).
#pragma once

#include "platform/scene.h"

namespace kits {

void device_setup(engine::SceneBuilder& s);

}  // namespace kits
