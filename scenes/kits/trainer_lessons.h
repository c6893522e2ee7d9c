// The train-the-trainer course's lessons.
#pragma once

#include "platform/scene.h"

namespace kits {

// course_ttt_intro, course_ttt_explain: their two intro pages (kits::two_page_intro).
void trainer_intro_lesson(engine::SceneBuilder& s);
void trainer_explain_lesson(engine::SceneBuilder& s);

// course_ttt_questions with the trainees' lines from the built-in resources; canvas_start (hidden),
// canvas_responses1 .. 3, canvas_questions1 .. 3, canvas_end, each / next_sentence (hidden);
// canvas_finish_scene, ttt_tip1, ttt_tip2 (hidden); ttt_placeholder.
void trainer_questions_lesson(engine::SceneBuilder& s);

// course_ttt_training: canvas_start, canvas_intro_yourself, canvas_explain_topic, end_speech, each
// / next_sentence; end_scene; all hidden.
void trainer_test_lesson(engine::SceneBuilder& s);

}  // namespace kits
