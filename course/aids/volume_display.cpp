/*
 * Turns the microphone's level into the width and colour of a bar. Each frame caps the level in
 * the shared record, redraws on a change and recolours when the loudness band changes;
 * duplicate_check and color_num hold what was last applied.
 */
#include "course/aids/volume_display.h"

#include <iterator>

#include "platform/mic_counts.h"

namespace aids {
namespace {

constexpr float full_level = 0.45f;   // the level that fills the bar's width

struct Band {
    float below;   // the band holds levels under this
    engine::Color colour;
};

constexpr engine::Color rgb(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }

// Bounds must rise, as colour() stops at the first one above the level. The last bound is not
// tested.
constexpr Band bands[] = {
    {0.08f, rgb(150, 0, 0)},
    {0.2f, rgb(255, 140, 0)},
    {2.0f, rgb(0, 150, 0)},
};

}  // namespace

void volume_display::begin() {
    if (engine::Object* mic = runtime().find(engine::mic_widget_object); mic && mic->get<engine::MicCounts>())
        record_data = *mic;
}

void volume_display::frame() {
    auto* mic = record_data ? record_data->get<engine::MicCounts>() : nullptr;
    if (!mic) return;
    float& level = mic->level_record().max_level;
    if (level >= full_level) level = full_level;
    if (level != duplicate_check) {
        draw(level);
        duplicate_check = level;
    }
    colour(level);
}

void volume_display::draw(float level) {
    const float width = level * 2.11f + 0.05f;
    engine::Transform& bar = progress_bar_green->transform();
    bar.set_local_scale({width, 0.04f, 0});
    // The shift keeps the left end of a centred, unit-wide bar at -0.5 while it grows.
    bar.set_local_position({width * 0.5f - 0.5f, 0, 0});
}

void volume_display::colour(float level) {
    // Level 0.1 passes 0.08 but not 0.2, so it gets band 2.
    int band = 1;
    while (band < static_cast<int>(std::size(bands)) && level >= bands[band - 1].below) ++band;
    if (band == color_num) return;
    auto* renderer = progress_bar_green->get<engine::Renderer>();
    // color_num stays unchanged here, so the next frame tries again.
    if (!renderer || !renderer->material) return;
    renderer->material->color = bands[band - 1].colour;
    color_num = band;
}

void volume_display::vol_bar_trigger() {
    const bool showing = progress_bar_green->active_self();
    progress_bar_green->set_active(!showing);
    progress_bar_outline->set_active(!showing);
    // The label names what the next press does.
    vol_text->set_text(showing ? "Volume\nOn" : "Volume\nOff");
}

void volume_display::vol_bar_on_off() { vol_group->set_active(!vol_group->active_self()); }

}  // namespace aids
