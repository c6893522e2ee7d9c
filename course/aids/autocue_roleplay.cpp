/*
 * Loads the built-in script as a single text and offers the start button only if the script was
 * found; risen is not overridden, so nothing replaces the text at the top.
 */
#include "course/aids/autocue_roleplay.h"

#include "platform/resources.h"

namespace aids {

void autocue_roleplay::ReadString() {
    const engine::Resources* resources = engine::find_resources(runtime());
    const auto script = resources ? resources->text(roleplay_script) : std::nullopt;
    if (!script) {
        log().warning(std::string("The role-play script \"") + roleplay_script + "\" is missing; the autocue stays closed");
        return;
    }
    autocue_text->set_text(*script);
    start_button->set_active(true);
}

// Scrolling starts only after this wait, because measured sets the scroll trigger.
engine::Routine autocue_roleplay::get_text_height() {
    co_await engine::seconds(0.2f);
    measured();
}

void autocue_roleplay::close_autocue() {
    trigger_scroll_int = 0;
    autocue_obj->set_active(false);
    close_button->set_active(false);
    start_pres_desc->set_active(true);
}

}  // namespace aids
