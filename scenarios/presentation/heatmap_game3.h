// The third gaze game, in a one-to-one meeting: looking at the listener earns points until the
// target is drained; staring on earns nothing, and looking away (even for one frame) lets it
// score again. 700 points end it.
#pragma once

#include <array>

#include "platform/scene.h"
#include "platform/ui.h"

namespace presentation {

class heatmap_game3 : public engine::Component {
public:
    // Set in the scene.
    std::array<engine::Ref<engine::Object>, 1> target_big;
    engine::Ref<engine::Text> stage2_score;
    engine::Ref<engine::Object> stage2_score_obj;

    float trigger_hov_big = 0;   // 1 while looked at
    float temp_alpha = 0;
    int score_num = 0;
    int drop_below_alpha = 1;   // 1 while the target may score

    void begin() override;
    void frame() override;

    void targetBig_hover1() { trigger_hov_big = 1; }
    void target_hover_NOT() { trigger_hov_big = 0; }
};

}  // namespace presentation
