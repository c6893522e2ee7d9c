// Game time. Deterministic: it advances only by the frame durations the runtime is given.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

struct Time {
    float time = 0;                 // seconds since start (game time)
    float delta = 0;                // this frame's duration
    float smooth_delta = 0;         // delta smoothed over recent frames
    float since_scene_load = 0;     // seconds since the active scene was loaded
    std::uint64_t frame = 0;        // frames since start
    double exact_time = 0;          // the same as `time`, without float rounding (for the scheduler)
};

// Local calendar date and time of the device.
struct DateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

using DateSource = std::function<DateTime()>;
DateTime system_local_time();

}  // namespace engine
