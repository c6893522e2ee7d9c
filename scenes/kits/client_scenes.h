// What the client editions' own scenes hold beyond their family's plan, one kit each.
#pragma once

#include "platform/scene.h"

namespace kits {

// The Brevant meeting: the slide screen of its base room removed.
void brevant_meeting(engine::SceneBuilder& s);

// The Halvorn board room: its video with the quality and keep-on-device buttons.
void halvorn(engine::SceneBuilder& s);

// The zmc room: its two videos, offered by its intro panel.
void zmc_room(engine::SceneBuilder& s);

}  // namespace kits
