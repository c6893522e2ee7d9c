/*
 * Runs a two-stage gaze game by polling. The hover methods only set trigger_hov and
 * trigger_hov_big; frame() reads them, changes the targets' alpha and moves stage from 0 to 1 to
 * 3, after which no branch runs. Speeds are per frame, not per second.
 */
#include "scenarios/presentation/heatmap_game.h"

#include <string>

#include "scenarios/presentation/gaze_target.h"

namespace presentation {
namespace {

// A target at alpha 1 drains in 50 gazed frames. The thresholds stop just short of 0 and 1 because
// repeated float steps may miss the exact ends.
constexpr float small_drain = 0.02f, fade_in = 0.02f;
constexpr float drained = 0.005f, full = 0.999f;
constexpr int small_targets_in_turn = 6;

constexpr float person_drain = 0.01f, person_drained = 0.05f;
constexpr float person_recovery = 0.002f, person_recovers_below = 0.9f;
constexpr int goal = 500;

}  // namespace

void heatmap_game::begin() {
    set_target_alpha(target[0], 1);
    set_target_shown(target[0], true);
}

void heatmap_game::frame() {
    if (stage == 0) small_targets();
    // Tested after small_targets(), so people() runs in the very frame that ends the first stage
    // and uses up trigger_hov 3 before a hover call can overwrite it.
    if (stage == 1) people();
}

// Looking away stops the fading where it is; looking back resumes it.
void heatmap_game::small_targets() {
    if (trigger_hov == 1) temp_alpha = change_target_alpha(target[static_cast<std::size_t>(target_num)], -small_drain);
    if (temp_alpha <= drained && trigger_hov == 1) {
        set_target_shown(target[static_cast<std::size_t>(target_num)], false);
        ++target_num;
        trigger_hov = 2;
        if (target_num == small_targets_in_turn) {
            stage = 1;
            trigger_hov = 3;
            return;
        }
    }
    if (trigger_hov == 2) {
        const auto& current = target[static_cast<std::size_t>(target_num)];
        set_target_shown(current, true);
        temp_alpha = change_target_alpha(current, fade_in);
    }
    if (temp_alpha >= full && trigger_hov == 2) trigger_hov = 0;
}

// Recovery follows the drain and includes the person looked at, so below 0.9 the gaze takes a net
// 0.008 a frame. A straight drain from 1 earns about 117 points; four of them fall short of the
// goal.
void heatmap_game::people() {
    if (trigger_hov == 3) show_people();
    const int n = static_cast<int>(trigger_hov_big);
    if (n >= 1 && n <= static_cast<int>(target_big.size())) gaze_on_person(n);
    recover_people();
    // The first score above the goal, 501, ends the game.
    if (score_num > goal) {
        for (const auto& person : target_big) set_target_shown(person, false);
        set_target_shown(stage2_score_obj, false);
        stage = 3;
    }
}

void heatmap_game::show_people() {
    for (const auto& person : target_big) {
        set_target_shown(person, true);
        set_target_alpha(person, 1);
    }
    set_target_shown(stage2_score_obj, true);
    // Clearing the 3 makes this run once; otherwise everyone would be refilled each frame.
    trigger_hov = 0;
    target_num = 0;
}

// The person drained last earns nothing until another has been drained: the gaze must move on.
void heatmap_game::gaze_on_person(int n) {
    const auto& person = target_big[static_cast<std::size_t>(n - 1)];
    temp_alpha = target_alpha(person);
    if (temp_alpha > person_drained) {
        temp_alpha = change_target_alpha(person, -person_drain);
        if (n != drop_below_alpha) ++score_num;
    }
    if (auto* score = stage2_score.get()) score->set_text(std::to_string(score_num) + " / 500");
    if (temp_alpha <= person_drained) drop_below_alpha = n;
}

void heatmap_game::recover_people() {
    for (const auto& person : target_big)
        if (target_alpha(person) <= person_recovers_below) change_target_alpha(person, person_recovery);
}

}  // namespace presentation
