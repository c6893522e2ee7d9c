// Time in the application: the stored total seconds, saved every 10 s, and the flag of one run
// that lasted more than 15 minutes. One instance lives from its first scene to the end.
#pragma once

#include "platform/scene.h"

namespace speech {

class app_stats : public engine::Component {
public:
    static constexpr float save_period = 10;
    static constexpr int long_run_seconds = 900;

    int end_time_previous_int = 0;

    void begin() override;
    void update_time_in_app();
};

}  // namespace speech
