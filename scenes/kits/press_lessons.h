// The press-conference lessons.
#pragma once

#include "platform/scene.h"

namespace kits {

// course_crisis_press in the press room and its variants: crisis_intro and press_intro are the
// room's intro panels 1 and 2, lea_intro (hidden) the leadership room's, each with close_intro;
// crisis_statement (hidden) / txt_statement0 .. 2, next_statement_btn, previous_statement,
// start_questions_btn (hidden); press_slides (hidden); start_questions_button (hidden);
// avatar_question0 .. 4, audio_questions_source; audio_source_conf, the looping ambience; and
// the question panel.
void crisis_press_lesson(engine::SceneBuilder& s);

// course_crisis_press_setup: the set-up narration.
void crisis_press_setup_lesson(engine::SceneBuilder& s);

// course_press_conf_large in its own press room: scene_intro / next_q; pres_slides (hidden);
// start_questions (next_q, then decrease_volume_trigger); scene_audio (hidden); the room's
// "standing_idle" and "objects"; audio_questions_source; audio_source_conf, the looping
// ambience; and the question panel.
void press_conf_large_lesson(engine::SceneBuilder& s);

}  // namespace kits
