// Adapts the scene to the controller headset: shows its objects and makes sure the usage
// tracker and app-time statistics run.
#pragma once

#include "platform/scene.h"

namespace app {

class daydream_headset : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Object> oculus_go_obj, app_analysis, app_stats;

    void begin() override;
};

}  // namespace app
