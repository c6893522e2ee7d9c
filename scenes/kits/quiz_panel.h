// The lessons' shared quiz panel.
#pragma once

#include "course/lesson/quiz.h"
#include "platform/scene.h"

namespace kits {

// q_a_canvas (hidden) / Text_question, Text_answer1 .. Text_answer3, answer1_button ..
// answer3_button (bound to quiz_answer(0) .. quiz_answer(2)); quiz_results_canvas (hidden) /
// result_text, result_num, and a Next button named after the lesson's Next operation;
// correct_sphere0 .. correct_sphere{n-1}, each with its own material.
void quiz_panel(engine::SceneBuilder& s, lesson::QuizLesson& lesson, int n);

}  // namespace kits
