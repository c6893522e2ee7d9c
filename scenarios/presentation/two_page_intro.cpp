/*
 * Shows the first page at begin if opens_here() agrees, which course_ttt_explain ties to its own
 * scene.
 */
#include "scenarios/presentation/two_page_intro.h"

#include "course/lesson/references.h"

namespace presentation {

void TwoPageIntro::begin() {
    if (opens_here()) lesson::set_shown(canvas_start, true);
}

bool course_ttt_explain::opens_here() const { return scenes().active_name() == own_scene; }

}  // namespace presentation
