// The storytelling lesson on linking story points to places: the user walks through a kitchen, a
// bedroom and an open office while twelve objects are highlighted one after another, four a room.
#pragma once

#include <array>

#include "course/lesson/lesson.h"

namespace presentation {

class course_sto_creating_links : public lesson::Lesson {
public:
    static constexpr std::size_t highlights = 12;

    // Set in the scene.
    engine::Ref<engine::Object> intro_text, nav_buttons, finish_scene, link_kitchen, link_bedroom, link_office;
    // The highlight markers in walking order: 0 to 3 in the kitchen, 4 to 7 in the bedroom, 8 to 11
    // in the open office.
    std::array<engine::Ref<engine::Object>, highlights> obj_highlight;
    // Found at load.
    engine::Ref<engine::Object> env_kitchen, env_bedroom, env_open_office;

    course_sto_creating_links() : Lesson(step_table(), "next_obj_highlight") {}

    void next_obj_highlight() { press_next(); }

    void begin() override { start(load_rooms()); }

    static const lesson::StepTable& step_table();

private:
    engine::Routine load_rooms();
};

}  // namespace presentation
