/*
 * Plays a timed sequence on the main menu: the first panel, the flashes, then the second panel,
 * with the canvas closed to the pointer throughout.
 */
#include "app/bundles/download_info_highlight.h"

#include "platform/ui.h"

namespace app {

void download_info_highlight::colour_images(engine::Color c) {
    for (const auto& image : speech_analysis_panels) image->get<engine::Image>()->color = c;
}

engine::Routine download_info_highlight::change_panel_color() {
    // Only the last step turns this back on. With three flashes that is 18 seconds later: 7.5
    // before the flashes, 3 for them and 7.5 after.
    main_canvas->get<engine::Canvas>()->pointer_receiver = false;
    co_await engine::seconds(1);
    info_panels[0]->set_active(true);
    co_await engine::seconds(5.5f);
    info_panels[0]->set_active(false);
    co_await engine::seconds(1);
    for (int i = 0; i < num_times_flash; ++i) {
        colour_images({0.7641510f, 0, 0.3090867f, 0.5882353f});
        co_await engine::seconds(0.5f);
        // The second half of a flash is white at the same alpha, and the images are left in that
        // colour.
        colour_images({1, 1, 1, 0.5882353f});
        co_await engine::seconds(0.5f);
    }
    co_await engine::seconds(1);
    info_panels[1]->set_active(true);
    co_await engine::seconds(5.5f);
    info_panels[1]->set_active(false);
    co_await engine::seconds(1);
    main_canvas->get<engine::Canvas>()->pointer_receiver = true;
}

}  // namespace app
