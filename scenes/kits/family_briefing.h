// The crisis course's family briefing, also the stage of the trainer's test on the same room.
#pragma once

#include "platform/scene.h"

namespace kits {

// course_cca_family with its record-button panel (kits::record_panel) and the room's question
// panel ask_questions_canvas, shown until the lesson begins in the briefing itself.
void family_briefing(engine::SceneBuilder& s);

}  // namespace kits
