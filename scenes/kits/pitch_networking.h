// The networking event with elevator pitches and its expo twin, each in its own scene.
#pragma once

#include "platform/scene.h"

namespace kits {

// The speech kit and the lesson (course_networking2, or course_sales_expo with env_sound):
// admin_sound; canvas_intro, canvas_elevator_analysis, canvas_ending_convo2, canvas_combined
// (each / next_sentence); canvas_elevator_pitch, canvas_elevator_pitch2, canvas_storytelling
// (each / next_sentence, which also starts the speech); finish_elevator_pitch / next_sentence
// (which stops the speech first); canvas_networking_dec, canvas_networking_q_ask,
// canvas_ending_convo; nav_buttons / next_sentence; next_question (bound to next_sentence);
// exit1 (shown), exit2; canvas_q_a with the memory quiz; finish_quiz / result_text, result_num;
// finish_complete_scene; Sphere_fade; correct_sphere0 .. correct_sphere6; correct_ans. The
// statistics display is the speech kit's (speaking_stats, with its stats_filler_words and
// stats_pace, and a next_sentence button). All panels are hidden.
void networking_pitches(engine::SceneBuilder& s);
void sales_expo_pitches(engine::SceneBuilder& s);

}  // namespace kits
