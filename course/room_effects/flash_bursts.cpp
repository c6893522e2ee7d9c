/*
 * Runs camera flashes as timed routines that switch an object on and off and play the shutter with
 * each flash. The press person waits for an animation blend and flashes twice, once only. The
 * burst cameras share one endless routine, differing in their timing, in what starts them and in
 * what show_flash() switches.
 */
#include "course/room_effects/flash_bursts.h"

namespace room_effects {
namespace {

constexpr float first_flash_after_blend = 1.5f;
// n is drawn from 3 to 9 (the top included, as a burst has 4 to 10 flashes) and n + 1 flash.
constexpr int fewest_extra_flashes = 3, most_extra_flashes = 9;

// Between bursts the pause and the next wait add up: about 6 to 25 seconds here, 7 to 12 for the
// second camera.
constexpr BurstTiming press_timing{0, 1, 5, 5, 20};
constexpr BurstTiming press2_timing{5, 3, 6, 4, 6};

}  // namespace

void Press_cam_flash_people::frame() {
    if (trigger_state != 0 || !anim->in_transition(0)) return;
    // Set before the routine starts, so the remaining frames of the blend don't start another one.
    trigger_state = 1;
    start(flash_twice());
}

engine::Routine Press_cam_flash_people::flash_twice() {
    co_await engine::seconds(first_flash_after_blend);
    for (int i = 0; i < 2; ++i) {
        flash->set_active(true);
        cam_shutter->play();
        co_await engine::seconds(flashLength);
        flash->set_active(false);
        // The dark gap is needed only between the two flashes, not after the second.
        if (i == 0) co_await engine::seconds(flashLength);
    }
}

void flash_bursts::show_flash(bool on) { flash->set_active(on); }

engine::Routine flash_bursts::bursts(BurstTiming t) {
    if (t.start_delay > 0) co_await engine::seconds(t.start_delay);
    for (;;) {
        co_await engine::seconds(random().range(t.wait_min, t.wait_max));
        const int n = random().range(fewest_extra_flashes, most_extra_flashes + 1);
        for (int i = 0; i < n + 1; ++i) {
            show_flash(true);
            cam_shutter->play();
            co_await engine::seconds(flashLength);
            show_flash(false);
            co_await engine::seconds(flashLength);
        }
        co_await engine::seconds(random().range(t.pause_min, t.pause_max));
    }
}

void cam_flash_press::begin() { start(bursts(press_timing)); }

void cam_flash_press2::on_enabled() { start(bursts(press2_timing)); }

// bursts() calls this override, so the sphere follows the flash without a loop of its own.
void cam_flash_press2::show_flash(bool on) {
    flash_bursts::show_flash(on);
    flash_sphere->set_active(on);
}

}  // namespace room_effects
