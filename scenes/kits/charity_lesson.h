// The charity room's lesson on literary techniques.
#pragma once

#include "platform/scene.h"

namespace kits {

// course_pub_charity; start_lit_tech_btn (the only part shown), end_lit_tech_btn; start_scene /
// next_feature; navi_buttons / next_feature; text_lit / lit_text0 .. lit_text5, lit_speech_intro0,
// lit_speech_intro1; brennaway_obj / play_brennaway1, play_brennaway2; marrick_obj /
// play_marrick1, play_marrick2; the four excerpt sources brennaway_audio_clip1, ...; finish_scene;
// and the quiz panel with six spheres. Everything but the start button is hidden.
void charity_lesson(engine::SceneBuilder& s);

}  // namespace kits
