// The two branching conversations, each in a scene that no opener names.
#pragma once

#include "platform/scene.h"

namespace kits {

// branching over the course bundle's sales-call environment: loading_message; intro_panel /
// close_intro; branch_panels / branch_panel0, branch_panel1 (user_answer 0 and 1, each with its
// text), branch_heading; panel_results / panel_results_score; learning_point0 .. learning_point6.
// All hidden.
void branching_sales_call(engine::SceneBuilder& s);

// branching_ans_qs in the restaurant: "Restaraunt", "avatars" with the sources of "avatar7",
// "avatar6", "avatar2" and "avatar4"; the panels above without the heading, brief_panel /
// close_brief and explainer_text / text_explainer, next_section. All panels hidden.
void question_handling(engine::SceneBuilder& s);

}  // namespace kits
