// The speaking-anxiety course's scripted lessons, in rooms of their own.
#pragma once

#include "platform/scene.h"

namespace kits {

// course_anx_convo with the questions from the built-in resources; avatar_anx_convo (its lip-sync
// player and audio source); intro_scene (hidden) / next_question; btn_next_q (hidden);
// canvas_finish (hidden).
void anxiety_conversation_lesson(engine::SceneBuilder& s);

// course_anx_name_eye; intro_scene, convo_section2, nav_buttons_main, each / next_sentence;
// env_conf_room, avatar_group1, avatar_group2, avatars_quiz0 .. 6 (hidden); quiz_canvas / ans1 ..
// ans3, answer_btn_0 .. 2; quiz_results / result_text, result_num; correct_sphere0 .. 6;
// finish_scene (hidden).
void anxiety_names_lesson(engine::SceneBuilder& s);

}  // namespace kits
