/*
 * Creates the object that carries load_rooms and the buttons that call its openers. The openers
 * must exist before a button is bound, so main_menu_button makes them first.
 */
#include "scenes/kits/scene_openers.h"

#include <string>

#include "platform/ui.h"

namespace kits {

navigation::load_rooms& scene_openers(engine::SceneBuilder& s) {
    return s.object("scene_openers").add<navigation::load_rooms>();
}

engine::Object& opener_button(engine::SceneBuilder& s, navigation::load_rooms& rooms, std::string_view operation,
                              engine::Object* parent) {
    // The operation string both names the object and selects the opener; a null parent puts the
    // button at the root.
    engine::Object& button = s.object(std::string(operation), parent);
    navigation::bind_opener(button.add<engine::Button>(), rooms, operation);
    return button;
}

navigation::load_rooms& main_menu_button(engine::SceneBuilder& s) {
    navigation::load_rooms& rooms = scene_openers(s);
    opener_button(s, rooms, "open_main_menu");
    return rooms;
}

}  // namespace kits
