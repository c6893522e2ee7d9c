// The two recruitment lessons, each in a scene of its own that no opener names.
#pragma once

#include "platform/scene.h"

namespace kits {

// course_rec_skills_quiz; intro_scene / next_sentence; next_question (bound to next_sentence);
// quiz_intro / next_sentence; q_a_canvas with the memory quiz's answers; quiz_results /
// result_text, result_num; correct_sphere0 .. correct_sphere6; correct_ans. All hidden.
void rec_skills_quiz(engine::SceneBuilder& s);

// course_rec_ans_int_q; canvas_intro / next_sentence; next_question (bound to next_sentence);
// admin_sound; the two questions as lip-sync data. Both panels hidden.
void rec_ans_int_q(engine::SceneBuilder& s);

}  // namespace kits
