/*
 * Scores the gaze on a single listener whose alpha is both display and state. Hovering drains it
 * and earns a point a frame; looking away refills it and sets drop_below_alpha back to 1, which
 * allows scoring. A full drain from 1 takes 238 frames, so the goal needs several looks.
 */
#include "scenarios/presentation/heatmap_game3.h"

#include <string>

#include "scenarios/presentation/gaze_target.h"

namespace presentation {
namespace {

constexpr float drain = 0.004f, drained = 0.05f;
constexpr float recovery = 0.02f, recovers_below = 0.95f;
constexpr int goal = 700;

}  // namespace

void heatmap_game3::begin() {
    set_target_shown(target_big[0], true);
    set_target_alpha(target_big[0], 1);
    set_target_shown(stage2_score_obj, true);
}

void heatmap_game3::frame() {
    const auto& listener = target_big[0];
    temp_alpha = target_alpha(listener);
    if (trigger_hov_big == 1) {
        if (temp_alpha > drained) {
            temp_alpha = change_target_alpha(listener, -drain);
            if (drop_below_alpha != 0) ++score_num;
        }
        if (auto* score = stage2_score.get()) score->set_text(std::to_string(score_num) + " / 700");
        if (temp_alpha <= drained) drop_below_alpha = 0;
    }
    // One frame away lifts a drained 0.048 to 0.068, which is worth five more points.
    if (trigger_hov_big == 0 && temp_alpha < recovers_below) {
        change_target_alpha(listener, recovery);
        drop_below_alpha = 1;
    }
    if (score_num > goal) {
        set_target_shown(listener, false);
        set_target_shown(stage2_score_obj, false);
        trigger_hov_big = 0;
    }
}

}  // namespace presentation
