/*
 * Plays seven sounds in a fixed order at times drawn when the user switches the series on. frame()
 * compares the time since then with the drawn times, and counter marks the sound due next. The
 * last sound, the heartbeat, also starts a routine that waits and then lets frame() lower its
 * volume until the series switches itself off.
 */
#include "course/room_effects/sound_distractions.h"

namespace room_effects {
namespace {

using Source = engine::Ref<engine::AudioSource> sound_distractions::*;

struct Distraction {
    int earliest, latest;   // whole seconds, both drawable
    Source sound;
};

using S = sound_distractions;
// The windows rise without overlapping, so the drawn times keep the order of the table, which
// counter relies on.
constexpr Distraction series[7] = {
    {5, 6, &S::coughing2},      {20, 29, &S::ringtone},   {40, 59, &S::vibration},
    {70, 89, &S::speaker_interference}, {120, 139, &S::vibration}, {170, 209, &S::coughing1},
    {230, 249, &S::heartbeat},
};
// Must remain the heartbeat's position in the series, since it decides which sound starts the
// fade.
constexpr int heartbeat_index = 6;
constexpr float heartbeat_fade_after = 8;
constexpr float heartbeat_fade_per_second = 0.05f;
constexpr float heartbeat_floor = 0.1f;

}  // namespace

void sound_distractions::start_distractions() {
    scene_start = time().time;
    // The integer range leaves out its top, hence the + 1: {20, 29} draws from 20 to 29.
    for (std::size_t k = 0; k < rand_times_array.size(); ++k)
        rand_times_array[k] = random().range(series[k].earliest, series[k].latest + 1);
    distractions_on = 1;
    button_dist_off->set_active(true);
    button_dist_on->set_active(false);
}

void sound_distractions::end_distractions() {
    distractions_on = 0;
    button_dist_off->set_active(false);
}

void sound_distractions::frame() {
    if (distractions_on != 1) return;
    scene_time = time().time - scene_start;
    for (int k = 0; k < static_cast<int>(rand_times_array.size()); ++k) {
        // Requiring counter == k makes each sound play once and in turn, although its time stays
        // passed on all later frames.
        if (!(scene_time > static_cast<float>(rand_times_array[static_cast<std::size_t>(k)]) && counter == k)) continue;
        (this->*series[k].sound)->play();
        ++counter;
        if (k == heartbeat_index) start(heartbeat_fade_after_wait());
    }
    if (heatbeat_trig == 1) fade_heartbeat();
}

engine::Routine sound_distractions::heartbeat_fade_after_wait() {
    co_await engine::seconds(heartbeat_fade_after);
    // The volume is read before the flag is set, so the fade starts from the level actually
    // playing.
    heartbeatVolume = heartbeat->volume;
    heatbeat_trig = 1;
}

// The series is over once the heartbeat is down to its floor; the off-button stays shown.
void sound_distractions::fade_heartbeat() {
    // At 0.05 per second, a heartbeat at full volume takes about 18 seconds to reach the floor.
    if (heartbeatVolume > heartbeat_floor) {
        heartbeatVolume -= heartbeat_fade_per_second * time().delta;
        heartbeat->volume = heartbeatVolume;
        return;
    }
    heartbeat->stop();
    heatbeat_trig = 0;
    distractions_on = 0;
}

}  // namespace room_effects
