// The storytelling course's lessons.
#pragma once

#include "platform/scene.h"

namespace kits {

// course_sto_creating_links; intro_text / next_obj_highlight; link_kitchen, link_bedroom,
// link_office (hidden) / next_obj_highlight; nav_buttons (hidden) / next_obj_highlight;
// obj_highlight0 .. obj_highlight11 (hidden); finish_scene (hidden).
void creating_links_lesson(engine::SceneBuilder& s);

// course_sto_story_type with its record-button panel (kits::record_panel); intro_scene (hidden) /
// next_sentence; canvas_story_type (hidden); story_type_bar / social_type, social_resistance,
// social_embedded, social_inspiring, social_engage, Text_story_type_bar_top;
// Text_desired_outcome_title and the five outcome texts (hidden); next_button (hidden) / next_story_type; finish_button (hidden) /
// finish_scene; canvas_finish (hidden).
void story_type_lesson(engine::SceneBuilder& s);

// course_sto_tell_story and its two intro pages.
void tell_story_lesson(engine::SceneBuilder& s);

}  // namespace kits
