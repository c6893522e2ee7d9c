// The custom audience questions: the practice rooms' panel and the client pavilion's button.
#pragma once

#include "platform/scene.h"

namespace kits {

// audience_questions; questions_panel / custom_q_panel_text, start_aud_questions;
// next_question_btn, aud_q_complete (hidden); audience_q_source.
void custom_questions(engine::SceneBuilder& s);
// audience_questions_qnt; show_q_button, next_question_btn, aud_q_complete (hidden);
// audience_q_source.
void pavilion_questions(engine::SceneBuilder& s);

}  // namespace kits
