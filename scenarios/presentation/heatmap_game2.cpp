/*
 * Walks the gaze round a ring of four targets: hovering drains the current one, move_on() passes
 * to the next, and that one fades in and waits for a new hover. From alpha 1 the asker lasts 249
 * gazed frames and a listener 83.
 */
#include "scenarios/presentation/heatmap_game2.h"

#include "scenarios/presentation/gaze_target.h"

namespace presentation {
namespace {

constexpr float asker_drain = 0.004f, listener_drain = 0.012f, fade_in = 0.02f;
constexpr float drained = 0.005f, full = 0.999f;
// A drained target waits at this alpha for the next pass, so that it shows at once.
constexpr float ready_for_next_pass = 0.99f;

}  // namespace

void heatmap_game2::begin() {
    set_target_alpha(target[0], 1);
    set_target_shown(target[0], true);
}

void heatmap_game2::frame() {
    const auto& current = target[static_cast<std::size_t>(target_num)];
    if (trigger_hov == 1) temp_alpha = change_target_alpha(current, target_num == 0 ? -asker_drain : -listener_drain);
    if (temp_alpha <= drained && trigger_hov == 1) move_on();
    if (trigger_hov == 2) {
        // Looked up afresh because move_on() may have advanced target_num, while `current` still
        // refers to the drained target.
        const auto& next = target[static_cast<std::size_t>(target_num)];
        set_target_shown(next, true);
        temp_alpha = change_target_alpha(next, fade_in);
    }
    if (temp_alpha >= full && trigger_hov == 2) trigger_hov = 0;
}

void heatmap_game2::move_on() {
    const auto& done = target[static_cast<std::size_t>(target_num)];
    set_target_shown(done, false);
    // The next fade-in step takes 0.99 to 1.01, past full, so the target is ready in the frame
    // that shows it.
    set_target_alpha(done, ready_for_next_pass);
    target_num = (target_num + 1) % static_cast<int>(target.size());
    if (target_num == 0) ++count_times_through;
    trigger_hov = 2;
}

}  // namespace presentation
