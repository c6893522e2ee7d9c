// The English-for-business course's sales answers and culture tours.
#pragma once

#include "platform/scene.h"

namespace kits {

// course_eng_sales; intro_canvas / scene_desc_fn; type_panel (hidden) / product_panel,
// service_panel; questions_nav (hidden) / button_pressed_next_q, repeat_question; scene_audio.
void english_sales_answers(engine::SceneBuilder& s);

// course_eng_culture; main_buttons / next_env_culture (which also keeps the tracks alive);
// button_exit_end (hidden); the music: sound_object (culture_audio_script) / audio_env1,
// audio_env2. For every culture room.
void culture_tour(engine::SceneBuilder& s);

}  // namespace kits
