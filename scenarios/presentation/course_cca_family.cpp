/*
 * Hides the question panel at start in family_briefing_scene; in other scenes it stays untouched.
 */
#include "scenarios/presentation/course_cca_family.h"

#include "course/lesson/references.h"

namespace presentation {

void course_cca_family::begin() {
    if (scenes().active_name() == family_briefing_scene) lesson::set_shown(ask_questions_canvas, false);
}

}  // namespace presentation
