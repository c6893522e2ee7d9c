/*
 * Moves the text as a function of time since the start, not by adding a step each frame.
 * start_autocue resets the clock and offset and starts the subclass's get_text_height, which calls
 * measured; from then on frame scrolls until the trigger is cleared.
 */
#include "course/aids/autocue_scroll.h"

#include <string>

#include "platform/settings.h"

namespace aids {

void autocue_scroll::start_autocue() {
    autocue_obj->set_active(true);
    if (settings().has(autocue_speed_key)) {
        autocue_speed = settings().get_int(autocue_speed_key);
        scroll_text_vector3.y = static_cast<float>(autocue_speed);
    }
    show_speed();
    time_autocue_started = time().time;
    // An offset left by an earlier batch or by a change while closed would start the text above
    // its end, and its lines would be skipped.
    scroll_speed_adjust = {};
    start(get_text_height());
    close_button->set_active(true);
    start_button->set_active(false);
}

void autocue_scroll::measured() {
    autocue_text_height = autocue_text->laid_out_height();
    autotext_pos_start.y = autocue_text_height;
    trigger_scroll_int = 1;
}

// The position is speed times elapsed time, so a new speed alone would make the text jump; the
// offset cancels that. Going from 2 to 3 after 10 s adds 10, and 3 * 10 - 10 is still 20. An
// argument other than 1 or -1 leaves the speed as it is.
void autocue_scroll::speech_autocue(int speed) {
    if (speed == 1 || speed == -1) autocue_speed += speed;
    const engine::Vec3 old = scroll_text_vector3;
    scroll_text_vector3.y = static_cast<float>(autocue_speed);
    scroll_speed_adjust = scroll_speed_adjust + (scroll_text_vector3 - old) * (time().time - time_autocue_started);
    settings().set_int(autocue_speed_key, autocue_speed);
    show_speed();
}

void autocue_scroll::frame() {
    if (trigger_scroll_int == 1) scroll_text();
}

// The text travels from half its height below the origin to half above: a height of 40 runs from
// -20 to 20, which takes 20 s at speed 2.
void autocue_scroll::scroll_text() {
    const engine::Vec3 at = scroll_text_vector3 * (time().time - time_autocue_started) - scroll_speed_adjust -
                            autotext_pos_start / 2;
    autocue_text_obj->transform().set_local_position(at);
    if (at.y > autocue_text_height / 2) risen();
}

void autocue_scroll::set_text_alpha(float alpha) { autocue_text->color = autocue_text->color.with_alpha(alpha); }

void autocue_scroll::show_speed() { autocue_speed_display->set_text("Speed: " + std::to_string(autocue_speed)); }

}  // namespace aids
