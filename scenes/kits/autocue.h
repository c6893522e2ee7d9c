// The autocues: "autocue_canvas" holding the object "autocue", which carries the component and
// everything it references, built by a recipe so that the notes autocue can copy itself.
#pragma once

#include "platform/scene.h"

namespace kits {

// autocue_canvas / autocue / start_button, close_button (hidden); autocue_obj (hidden, curved) /
// autocue_text_obj / autocue_text; autocue_speed_display, "speech_autocue+1", "speech_autocue-1".
void notes_autocue(engine::SceneBuilder& s);
// The same with autocue_roleplay, and start_pres_desc (hidden) under autocue.
void roleplay_autocue(engine::SceneBuilder& s);

}  // namespace kits
