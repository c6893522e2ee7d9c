#include "app/launch/daydream_headset.h"

#include "platform/vr_input.h"

namespace app {

void daydream_headset::begin() {
    if (service<engine::VrDevice>().loaded_device_name() != "daydream") return;
    oculus_go_obj->set_active(true);
    // A tracker kept alive from an earlier scene already counts this one.
    if (runtime().find("app_analysis")) return;
    app_analysis->set_active(true);
    app_stats->set_active(true);
}

}  // namespace app
