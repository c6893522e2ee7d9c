// The second gaze game, in the panel interview: four people looked at in turn, the one who asks
// (target 0) three times as long as the others. It never ends by itself; the lesson moves on
// after four full passes.
#pragma once

#include <array>

#include "platform/scene.h"

namespace presentation {

class heatmap_game2 : public engine::Component {
public:
    std::array<engine::Ref<engine::Object>, 4> target;   // set in the scene

    float trigger_hov = 0;   // 0 idle, 1 the gaze is on the current target, 2 it fades in
    float temp_alpha = 0;
    int target_num = 0;
    int count_times_through = 0;

    void begin() override;
    void frame() override;

    void target_hover() { trigger_hov = 1; }
    void target_hover_NOT() { trigger_hov = 0; }

private:
    void move_on();
};

}  // namespace presentation
