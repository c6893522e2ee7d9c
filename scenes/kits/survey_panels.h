// The in-app survey panel and its `feedback_form`, which stands in for the scene's own canvases
// while the survey is open.
#pragma once

#include "app/survey/feedback_form.h"
#include "platform/scene.h"

namespace kits {

// feedback_form
// quiz_all (hidden)
//   quiz_start: user_accepts_survey
//   quiz_main: feedback_q, complete_sphere1 .. 5, ans_image1 .. 10 (values 1 to 10), next_button
//   quiz_end: close_feedback_form
survey::feedback_form& survey_panels(engine::SceneBuilder& s, engine::Object& canvas_all,
                                     engine::Object& canvas_code_button);

}  // namespace kits
