// The mindfulness scenes' narration and its pause and resume icons.
#pragma once

#include "platform/scene.h"

namespace kits {

// course_mindful and mind_sound_toggle on mindful_narration; admin_voice; icon_turn_on (pauses),
// icon_turn_off (hidden; resumes).
void mindful_narration(engine::SceneBuilder& s);

}  // namespace kits
