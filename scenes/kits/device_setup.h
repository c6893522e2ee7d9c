// The device components of the first scenes (permissions, storage folder, eye resolution,
// headset adaptation).
#pragma once

#include "platform/scene.h"

namespace kits {

// The objects the controller headset switches on; the main room's usage tracker and app-time
// statistics live on the last two.
struct DeviceObjects {
    engine::Object& oculus_go_obj;
    engine::Object& app_analysis;
    engine::Object& app_stats;
};

// What every first scene prepares: microphone permission, storage folder, eye resolution and
// the pointer for the headset type.
void device_components(engine::SceneBuilder& s);

// The main room's set: the above plus the controller-headset adaptation.
DeviceObjects device_setup(engine::SceneBuilder& s);

}  // namespace kits
