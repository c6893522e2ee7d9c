// The scene's openers and the buttons bound to them.
#pragma once

#include <string_view>

#include "app/navigation/load_rooms.h"
#include "platform/scene.h"

namespace kits {

// The object that carries the scene's `load_rooms`.
navigation::load_rooms& scene_openers(engine::SceneBuilder& s);

// A button named after `operation` and bound to that opener of `rooms`.
engine::Object& opener_button(engine::SceneBuilder& s, navigation::load_rooms& rooms, std::string_view operation,
                              engine::Object* parent = nullptr);

// The way back to the main room that every room and lesson offers (`open_main_menu`); returns
// the openers so that a scene can bind further buttons to them.
navigation::load_rooms& main_menu_button(engine::SceneBuilder& s);

}  // namespace kits
