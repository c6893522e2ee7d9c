// What a speech panel offers around the speech itself: the keyword picker (whose stored choice is
// forgotten when the room begins), the personality analysis panels and the connectivity check
// that may lock the panel.
#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

namespace kits {

// `transcript` is the microphone widget's transcript text; `begin_button` the panel's start.
void speech_insight_kit(engine::SceneBuilder& s, engine::Object& speech_panel, engine::Ref<engine::Text> transcript,
                        engine::Object& begin_button);

}  // namespace kits
