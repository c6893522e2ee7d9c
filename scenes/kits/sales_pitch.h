// The sales pitch's lesson in its base room: intro_scene / next_sentence, close_intro;
// btn_ask_q (the buyers' questions); questions_canvas / btn_next_q; branch_panels with the three
// option buttons user_answer_1 .. user_answer_3, each with its branch_panel_text; canvas_finish
// with the way back. All hidden until the buyers are there.
#pragma once

#include "platform/scene.h"

namespace kits {

void sales_pitch_lesson(engine::SceneBuilder& s);

}  // namespace kits
