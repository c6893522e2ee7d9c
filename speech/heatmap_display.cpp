/*
 * Finishing reads the cells' weights into heat_array, divides them by the largest and shades each
 * cell with the result as its alpha; closing zeroes the array and hides the cells. The cells' own
 * test_val is only read here, so closing does not clear the gathered weight.
 */
#include "speech/heatmap_display.h"

#include <algorithm>
#include <string>

#include "platform/ui.h"
#include "speech/heatmap_cell.h"

namespace speech {
namespace {

void shade(engine::Object& cell, float alpha, bool visible) {
    auto* r = cell.get<engine::Renderer>();
    if (!r) return;
    r->set_enabled(visible);
    r->material->color.a = alpha;
}

}  // namespace

engine::Object* display_heatmap::cell(int n) const {
    engine::Object* c = heatmap->child(std::to_string(n));
    if (!c) log().error("Heatmap cell " + std::to_string(n) + " is missing");
    return c;
}

void display_heatmap::finish_heat_map() {
    button_finish->set_active(false);
    button_close->set_active(true);
    for (int n = 1; n <= heatmap_cells; ++n) {
        engine::Object* c = cell(n);
        const auto* weight = c ? c->get<heatmap_v2>() : nullptr;
        heat_array[n - 1] = weight ? weight->test_val : 0;
    }
    // The largest weight must be known before any cell is shaded: weights of 50, 200 and 100
    // become alphas of 0.25, 1 and 0.5.
    const float max = *std::ranges::max_element(heat_array);
    for (int n = 1; n <= heatmap_cells; ++n) {
        // Nothing looked at leaves every cell clear rather than dividing by zero.
        heat_array[n - 1] = max > 0 ? heat_array[n - 1] / max : 0;
        // Looked up without cell(), which has already logged a missing cell in the first pass.
        if (engine::Object* c = heatmap->child(std::to_string(n))) shade(*c, heat_array[n - 1], true);
    }
}

void display_heatmap::close_heatmap() {
    button_finish->set_active(true);
    button_close->set_active(false);
    for (int n = 1; n <= heatmap_cells; ++n) {
        heat_array[n - 1] = 0;
        if (engine::Object* c = heatmap->child(std::to_string(n))) shade(*c, 0, false);
    }
    heatmap->set_active(false);
}

}  // namespace speech
