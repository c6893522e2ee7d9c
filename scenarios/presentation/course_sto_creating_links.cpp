/*
 * Waits for the office anchor, then finds the three rooms and leaves only the kitchen shown, the
 * state from which the steps change rooms.
 */
#include "scenarios/presentation/course_sto_creating_links.h"

#include "course/lesson/references.h"

namespace presentation {

engine::Routine course_sto_creating_links::load_rooms() {
    co_await wait_for_anchor("env_open_office");
    engine::Runtime& rt = runtime();
    env_kitchen = rt.find("env_kitchen");
    env_bedroom = rt.find("env_bedroom");
    env_open_office = rt.find("env_open_office");
    lesson::set_shown(env_kitchen, true);
    lesson::set_shown(env_bedroom, false);
    lesson::set_shown(env_open_office, false);
}

}  // namespace presentation
