/*
 * Keeps one logger alive across scene loads: a surplus instance destroys its object on waking, and
 * the survivor writes each loaded scene's name and mode.
 */
#include "app/ui/change_text_properties.h"

namespace app {

void change_text_properties::wake() {
    // Every scene that places one would otherwise add another logger.
    if (runtime().count_components<change_text_properties>() > 1) runtime().destroy(object());
    runtime().keep_alive(object());
}

void change_text_properties::on_enabled() {
    log().info("change_text_properties enabled");
    // Enabling can happen more than once, and a second subscription would log every load twice.
    if (subscribed_) return;
    subscribed_ = true;
    scenes().on_loaded(*this, [this](const std::string& name, engine::LoadMode mode) { on_scene_loaded(name, mode); });
}

void change_text_properties::on_scene_loaded(const std::string& name, engine::LoadMode mode) {
    if (!active_and_enabled()) return;
    log().info("OnSceneLoaded: " + name);
    log().info(mode == engine::LoadMode::single ? "single" : "additive");
}

}  // namespace app
