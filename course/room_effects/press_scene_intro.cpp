/*
 * Opens the press scene with two sounds and three routines started together. Two routines run the
 * flashes; the third waits, then records the time and raises the flag that lets frame() fade the
 * intro. The ambience plays on untouched.
 */
#include "course/room_effects/press_scene_intro.h"

#include <algorithm>

namespace room_effects {
namespace {

constexpr int flashes_used = 6;
constexpr float first_flash_after = 0.3f;
constexpr float fade_after = 2.8f;
constexpr float fade_per_second = 0.5f;

}  // namespace

void press_scene_intro::start_press_intro() {
    audio_press_ambient->play();
    audio_press_intro->play();
    // Four rounds of six flashes at 0.1 s take about 2.4 s, the reverse row's two rounds half
    // that, so both end shortly before the fade begins.
    start(flash_rounds(4, true));
    start(flash_rounds(2, false));
    start(start_intro_fade());
}

engine::Routine press_scene_intro::flash_rounds(int rounds, bool forward) {
    co_await engine::seconds(first_flash_after);
    for (int r = 0; r < rounds; ++r)
        for (int k = 0; k < flashes_used; ++k) {
            // Backwards, k = 0 picks flash 5 and k = 5 picks flash 0.
            engine::Object& f = *flash[static_cast<std::size_t>(forward ? k : flashes_used - 1 - k)];
            f.set_active(true);
            co_await engine::seconds(flashLength);
            f.set_active(false);
        }
}

engine::Routine press_scene_intro::start_intro_fade() {
    co_await engine::seconds(fade_after);
    start_time_aud = time().time;
    audio_trigger = true;
}

void press_scene_intro::frame() {
    if (!audio_trigger || audio_press_intro->volume <= 0) return;
    // Computed from elapsed time, starting at 1: after 1 s it is 0.5, after 2 s it is 0, and the
    // source is stopped once.
    audio_press_intro->volume = std::max(0.0f, 1 - fade_per_second * (time().time - start_time_aud));
    if (audio_press_intro->volume <= 0) audio_press_intro->stop();
}

}  // namespace room_effects
