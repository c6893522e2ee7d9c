// Shows the gaze heatmap: each of the 810 cells ("1" to "810" under the grid) is shaded by its
// dwell weight as a share of the largest one.
#pragma once

#include <array>

#include "platform/scene.h"

namespace speech {

inline constexpr int heatmap_cells = 810;

class display_heatmap : public engine::Component {
public:
    std::array<float, heatmap_cells> heat_array{};   // cell n at index n - 1

    // Set in the scene.
    engine::Ref<engine::Object> heatmap, button_finish, button_close;

    void finish_heat_map();
    void close_heatmap();

private:
    engine::Object* cell(int n) const;
};

}  // namespace speech
