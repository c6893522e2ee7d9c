// The stats room "stats_room": its controller with the five tabs, the progress graph with its
// templates, the recordings list and player, the slide picker, the notes and the awards.
#pragma once

#include "platform/scene.h"

namespace kits {

void stats_room(engine::SceneBuilder& s);

}  // namespace kits
