// The first gaze game, in the conference hall: six small targets, each drained by the gaze in
// turn, then four people who must be looked at one after another to earn 500 points.
#pragma once

#include <array>

#include "platform/scene.h"
#include "platform/ui.h"

namespace presentation {

class heatmap_game : public engine::Component {
public:
    // Set in the scene. The small targets' last slot stays empty: the sixth drained target ends
    // the first stage.
    std::array<engine::Ref<engine::Object>, 7> target;
    std::array<engine::Ref<engine::Object>, 4> target_big;
    engine::Ref<engine::Text> stage2_score;
    engine::Ref<engine::Object> stage2_score_obj;

    // 0 idle, 1 the gaze is on the current small target, 2 the next one fades in, 3 the people
    // are to be shown.
    float trigger_hov = 0;
    float trigger_hov_big = 0;   // the person under the gaze, 1 to 4, or 0
    float temp_alpha = 0;
    int target_num = 0;
    int stage = 0;   // 0 small targets, 1 people, 3 finished
    int score_num = 0;
    int drop_below_alpha = 0;   // the person drained last, 1 to 4, or 0

    void begin() override;
    void frame() override;

    void target_hover() { trigger_hov = 1; }
    void target_hover_NOT() {
        trigger_hov = 0;
        trigger_hov_big = 0;
    }
    void targetBig_hover1() { trigger_hov_big = 1; }
    void targetBig_hover2() { trigger_hov_big = 2; }
    void targetBig_hover3() { trigger_hov_big = 3; }
    void targetBig_hover4() { trigger_hov_big = 4; }

private:
    void small_targets();
    void people();
    void show_people();
    void gaze_on_person(int n);
    void recover_people();
};

}  // namespace presentation
