// The elapsed-time display "mm:ss" on the 3D text of its own object, for timing a speech. Once
// frozen it stays frozen for the rest of the scene, resets included.
#pragma once

#include <string>

#include "platform/scene.h"

namespace aids {

class time_change : public engine::Component {
public:
    float reset_time = 0;   // game time of the last reset
    int scene_time_mins = 0, scene_time_secs = 0;
    std::string mins_to_string, secs_to_string, scene_time_string;
    float stop_timer_int = 0;   // 1 once frozen

    void begin() override;
    void frame() override;

    void reset_time_start();
    void reset_time_networking();
    void stop_timer();
};

}  // namespace aids
