// One cell of the gaze heatmap: while the gaze pointer rests on it, it gathers the engine's frame
// number every frame, so that of two equally long looks the later one weighs more.
#pragma once

#include "platform/scene.h"

namespace speech {

class heatmap_v2 : public engine::Component {
public:
    int trigger = 0;      // 1 while the gaze pointer is over the cell
    float test_val = 0;   // accumulated dwell weight

    void frame() override;

    void MyPointerEnter();
    void MyPointerLeave();

private:
    void gather();
};

}  // namespace speech
