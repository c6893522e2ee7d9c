// The peer-feedback panel of a live room: its start button, the member picker, the five-question
// form with its ten answer buttons and markers, and the results panel with the means.
#pragma once

#include "platform/scene.h"

namespace kits {

void voip_feedback_panel(engine::SceneBuilder& s);

}  // namespace kits
