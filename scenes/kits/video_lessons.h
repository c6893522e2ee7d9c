// The interview scenario videos and the two workplace video lessons, each on a screen of its
// scene with its description panels between the videos.
#pragma once

#include "platform/scene.h"

namespace kits {

// course_interview_scenes; screen / scrMedia; intro_desc / next_scene; main_nav_buttons (hidden) /
// next_scene; scene_desc0 .. scene_desc8, loading_video, loading_error, button_finish (hidden).
void interview_scenes(engine::SceneBuilder& s);

// course_mws_saying_no; the screen and panels as above with next_scenario, scene_desc0 ..
// scene_desc5, timing_text (hidden) / scene_timer; quiz_info (hidden) / next_scenario; q_a_canvas
// with the memory quiz's answers and correct_sphere0 .. correct_sphere5, no chime; finish_scene
// (hidden) / result_text, result_num.
void saying_no_lesson(engine::SceneBuilder& s);

// course_mws_angry_customer; as above with scene_desc0 .. scene_desc2, intro_notes (hidden) /
// next_scenario, and button_finish (hidden).
void angry_customer_lesson(engine::SceneBuilder& s);

}  // namespace kits
