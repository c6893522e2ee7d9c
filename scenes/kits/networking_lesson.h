// The networking-event lesson over the "net_event" room.
#pragma once

#include "platform/scene.h"

namespace kits {

// course_networking when the active scene is "net_event" or "lea_networking",
// course_sales_networking under "sales_networking", nothing under any other scene. With it:
// admin_audio_source; intro_scene / next_sentence; canvas_network_q_to_ask, canvas_network_tips;
// nav_buttons_main / next_sentence; next_question (bound to next_sentence); eye_contact_cube /
// eye_contact_box, eye_contact_plane / Text_eye_stats_score, Text_eye_stats with the partners' eye
// contact (kits::partner_eye_contact); q_a_canvas / Text_question, Text_answer1 .. Text_answer3, answer1_button ..
// answer3_button; finish_scene / result_text, result_num, next_sentence; finish_complete_scene;
// button_exit1 (shown), button_exit2, button_exit3; Sphere_fade; correct_ans; correct_sphere0 ..
// correct_sphere6. Everything but the lesson, the spheres and the first exit is hidden.
void networking_lesson(engine::SceneBuilder& s);

}  // namespace kits
