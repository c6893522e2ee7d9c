#include "course/aids/clock.h"

namespace aids {

void Clock::begin() {
    const engine::DateTime now = runtime().now();
    hour = now.hour;
    minutes = now.minute;
    seconds = now.second;
    msecs = 0;
}

void Clock::frame() {
    msecs += time().delta * clockSpeed;
    // A long frame carries every whole second it holds, so the clock never falls behind.
    while (msecs >= 1) {
        msecs -= 1;
        add_second();
    }
    pointerMinutes->transform().set_local_euler_angles({0, 0, minutes * 6.0f});
    pointerHours->transform().set_local_euler_angles({0, 0, minutes * 0.5f + hour * 30.0f});
}

void Clock::add_second() {
    if (++seconds < 60) return;
    seconds = 0;
    if (++minutes < 60) return;
    minutes = 0;
    hour = (hour + 1) % 24;
}

}  // namespace aids
