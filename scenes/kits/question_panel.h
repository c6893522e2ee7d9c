// The set-choice panel and the Next and closing panels of a question lesson.
#pragma once

#include "platform/scene.h"
#include "scenarios/presentation/question_lesson.h"

namespace kits {

// questions_canvas (hidden) / choose_set0 .. choose_set4, custom_q, custom_q_panel_text;
// next_question_btn (hidden); scene_end (hidden) showing `closing_text`. The five sets are the
// bundle loader's media question sets.
void question_panel(engine::SceneBuilder& s, presentation::QuestionLesson& lesson, const char* closing_text);

}  // namespace kits
