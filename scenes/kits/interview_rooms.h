// The job-interview rooms' lessons and the classroom's intro.
#pragma once

#include "platform/scene.h"

namespace kits {

// int_q_comp with its voice; scene_intro / scene_desc_fn; loading_message_panel;
// questions_canvas with a button per employer (google_selected ..); company_info /
// general_button, tech_button; next_question_canvas / button_pressed_next_q, repeat_question,
// reset_comp_questions. All hidden but the buttons.
void employer_interview(engine::SceneBuilder& s);

// course_job_int_general on the room's "EventHub", with the interviewer's voice there;
// scene_desc_obj / scene_desc_fn (shown); questions_canvas with a button per sector
// (engineering_questions ..) and custom_q_panel / custom_q, custom_q_panel_text;
// next_question_canvas / button_pressed_next_q, repeat_question, reset_sector_questions;
// analyse_button; the speech panel's exit_button and buttons also reach its analysis-panel
// operations. Then course_int_general with the record-button panel, the eye-contact start button
// and the custom-question panel. The scene places the speech panel and the interview eye contact
// first.
void general_interview(engine::SceneBuilder& s);

// course_classroom; canvas_intro (shown) / close_intro_canvas.
void classroom_intro(engine::SceneBuilder& s);

}  // namespace kits
