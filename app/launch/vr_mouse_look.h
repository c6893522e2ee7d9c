// Sits on camera rigs; the headset's own tracking turns the camera, so it has nothing to do.
#pragma once

#include "platform/scene.h"

namespace app {

class VRMouseLook : public engine::Component {};

}  // namespace app
