// The introduction lesson of the public-speaking course.
#pragma once

#include "platform/scene.h"

namespace kits {

// course_intro; the panels intro (with a next_feature button), training, speeches, writing,
// features_desc, canvas_features, all_floating_env, tips_board, tips_floating, training_desc,
// speech_structuring_desc, lit_techniques, motiv_speakers_desc, motiv_speakers, end, finish (with
// the tabs course1 .. course7 and their buttons course_button1_fn .. course_button7_fn), all
// hidden; navi_buttons / next_feature (hidden); marrick / play_marrick1, play_marrick2 and
// brennaway / play_brennaway1, play_brennaway2 (hidden) with their four excerpt sources; and
// main_audio, the looping background that plays as the scene begins.
void intro_lesson(engine::SceneBuilder& s);

}  // namespace kits
