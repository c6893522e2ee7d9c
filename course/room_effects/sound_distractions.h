// A series of seven distraction sounds at drawn times over about four minutes, switched on and
// off by the user, ending with a heartbeat that fades out. It runs once per scene visit.
#pragma once

#include <array>

#include "platform/audio.h"
#include "platform/scene.h"

namespace room_effects {

class sound_distractions : public engine::Component {
public:
    engine::Ref<engine::AudioSource> coughing1, coughing2, ringtone, vibration, speaker_interference, heartbeat;
    engine::Ref<engine::Object> button_dist_on, button_dist_off;
    std::array<int, 7> rand_times_array{};
    float scene_start = 0, scene_time = 0;
    int counter = 0;
    int distractions_on = 0;
    int heatbeat_trig = 0;
    float heartbeatVolume = 0;

    void start_distractions();
    void end_distractions();
    void frame() override;

private:
    engine::Routine heartbeat_fade_after_wait();
    void fade_heartbeat();
};

}  // namespace room_effects
