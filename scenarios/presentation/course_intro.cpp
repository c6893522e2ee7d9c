/*
 * Lays out the opening view, with env_space and the intro panel shown and the other rooms and
 * panels hidden, before next() hands control to the step table, and switches the tabs of the
 * course overview.
 */
#include "scenarios/presentation/course_intro.h"

namespace presentation {

engine::Routine course_intro::finish_load_room() {
    co_await wait_for_anchor("env_space");
    env_space = runtime().find("env_space");
    env_training = runtime().find("env_training");
    env_white = runtime().find("env_white");
    lesson::set_shown(env_space, true);
    lesson::set_shown(env_training, false);
    lesson::set_shown(env_white, false);
    lesson::set_shown(intro, true);
    for (auto* panel : {&training, &speeches, &writing}) lesson::set_shown(*panel, false);
    next();
}

// Setting all the tabs on each call means that no record of the current one is needed.
void course_intro::show_tab(std::size_t shown) {
    for (std::size_t i = 0; i < course.size(); ++i) lesson::set_shown(course[i], i == shown);
}

}  // namespace presentation
