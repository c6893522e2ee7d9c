// The two meeting lessons, placed with the meeting room that their variants add.
#pragma once

#include "platform/scene.h"

namespace kits {

// Under "english_meeting": course_eng_meeting; the panels text_intro, text_prep,
// text_intro_yourself, text_intro_team, text_start_pres, text_start_pres2, text_questions,
// text_actions, text_exit_scene; button_begin, button_next, button_finish (next_section_fn),
// button_next_question (next_colleague_q), button_exit / open_main_menu, button_start_analysis and
// button_stop_analysis (next_section_fn after the speech panel's start and stop); quiz_canvas /
// Text_question, Text_answer1 .. Text_answer3 (ans_quiz), answer1_button .. answer3_button (answer_btn 0..2);
// quiz_results / result_text, result_num; correct_sphere0 .. correct_sphere5.
// Under "mws_lead_meeting": course_mws_lead_meeting; text_intro_scene, text_avatars_intro,
// text_after_intro, text_after_pres, text_exit_scene; text_begin, text_next, text_finish
// (next_section_fn), text_exit / open_main_menu; the record-button panel.
// Everything but the spheres and the panel's record button is hidden. The room's speech panel
// is placed before this kit. Under any other scene: nothing.
void meeting_lessons(engine::SceneBuilder& s);

}  // namespace kits
