// The one-time highlight of the main menu after the first finished download: two information
// panels and a few flashes of the speech-analysis images.
#pragma once

#include <array>

#include "platform/scene.h"

namespace app {

class download_info_highlight : public engine::Component {
public:
    std::array<engine::Ref<engine::Object>, 2> info_panels;
    std::array<engine::Ref<engine::Object>, 4> speech_analysis_panels;   // images of the main menu
    int num_times_flash = 3;
    engine::Ref<engine::Object> main_canvas;

    void start_panel_change() { Component::start(change_panel_color()); }

private:
    engine::Routine change_panel_color();
    void colour_images(engine::Color c);
};

}  // namespace app
