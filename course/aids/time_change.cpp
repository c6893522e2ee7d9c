/*
 * Derives the elapsed time afresh each frame from the game time of the last reset, so a reset only
 * has to move that starting point.
 */
#include "course/aids/time_change.h"

#include <cmath>

#include "platform/ui.h"

namespace aids {
namespace {

std::string two_digits(int n) { return (n <= 9 ? "0" : "") + std::to_string(n); }

}  // namespace

void time_change::begin() { reset_time_start(); }

void time_change::frame() {
    const float elapsed = time().time - reset_time;
    scene_time_mins = static_cast<int>(std::floor(elapsed / 60));
    // 125.7 s gives 2 minutes and 5 seconds, shown as "02:05".
    scene_time_secs = static_cast<int>(std::floor(std::fmod(elapsed, 60.0f)));
    mins_to_string = two_digits(scene_time_mins);
    secs_to_string = two_digits(scene_time_secs);
    scene_time_string = mins_to_string + ":" + secs_to_string;
    // Freezing stops only the display; the fields above go on following the time.
    if (stop_timer_int != 0) return;
    if (auto* text = object().get<engine::Text>()) text->set_text(scene_time_string);
}

void time_change::reset_time_start() { reset_time = time().time; }

void time_change::reset_time_networking() {
    scene_time_mins = 0;
    scene_time_secs = 0;
    reset_time_start();
}

void time_change::stop_timer() { stop_timer_int = 1; }

}  // namespace aids
