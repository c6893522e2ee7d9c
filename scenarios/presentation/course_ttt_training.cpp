/*
 * Shows the start canvas when test_scene is active and otherwise leaves the room untouched.
 */
#include "scenarios/presentation/course_ttt_training.h"

#include "course/lesson/references.h"

namespace presentation {

void course_ttt_training::begin() {
    if (scenes().active_name() == test_scene) lesson::set_shown(canvas_start, true);
}

}  // namespace presentation
