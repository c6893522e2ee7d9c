/*
 * Hides the object named presentation_slides as soon as it can be found, and gives up quietly once
 * the wait runs out.
 */
#include "app/branding/brevant_meeting.h"

namespace branding {

engine::Routine brevant_meeting::load_assets() {
    const auto slide_screen = [this] { return runtime().find("presentation_slides"); };
    while (!slide_screen() && time().since_scene_load < slide_screen_wait_seconds) co_await engine::next_frame();
    if (engine::Object* screen = slide_screen()) screen->set_active(false);
}

}  // namespace branding
