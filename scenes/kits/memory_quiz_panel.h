// The memory quiz's panel, shared by the conversation lessons.
#pragma once

#include "course/lesson/memory_quiz.h"
#include "platform/math.h"
#include "platform/scene.h"

namespace kits {

// `panel_name` (hidden) / Text_question, Text_answer1 .. Text_answer3, answer1_button ..
// answer3_button (bound to answer1 .. answer3); result_text and result_num under `results`;
// correct_sphere0 .. correct_sphere{n-1} in `sphere_colour`, each with its own material; the chime
// correct_ans (unless the quiz has no chime).
void memory_quiz_panel(engine::SceneBuilder& s, lesson::MemoryQuizLesson& lesson, engine::Object& results,
                       engine::Color sphere_colour, const char* panel_name = "q_a_canvas", bool chime = true);

// A quiz's score: result_text and result_num under `results`; correct_sphere0 ..
// correct_sphere{n-1} in `sphere_colour`, each with its own material.
void quiz_score(engine::SceneBuilder& s, lesson::QuizLesson& lesson, engine::Object& results, engine::Color sphere_colour);

}  // namespace kits
