/*
 * Entry gathers at once and sets the trigger, which frame() then follows until the pointer leaves.
 */
#include "speech/heatmap_cell.h"

namespace speech {

void heatmap_v2::gather() { test_val += static_cast<float>(time().frame); }

void heatmap_v2::frame() {
    if (trigger == 1) gather();
}

void heatmap_v2::MyPointerEnter() {
    trigger = 1;
    gather();
}

void heatmap_v2::MyPointerLeave() { trigger = 0; }

}  // namespace speech
