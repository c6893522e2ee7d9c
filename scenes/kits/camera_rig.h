// The VR camera rig every scene stands the user in.
#pragma once

#include "platform/scene.h"

namespace kits {

// CameraRig / TrackingSpace / CenterEyeCamera (the main camera) / GazePointer / HeadPointerReticle
engine::Object& camera_rig(engine::SceneBuilder& s, engine::Vec3 position = {});

}  // namespace kits
