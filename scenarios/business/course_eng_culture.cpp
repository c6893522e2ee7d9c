#include "scenarios/business/course_eng_culture.h"

#include <string>

#include "course/lesson/lesson.h"
#include "course/lesson/references.h"

namespace business {
namespace {

// Locations 1 to 7 are in every tour; 8 to 11 are looked for only when the eighth is there.
constexpr std::size_t always_there = 7;
// The last press that moves the tour: it hides location 10 and shows location 11.
constexpr int last_moving_press = 9;

std::string location_name(std::size_t i) { return "cult_scene" + std::to_string(i + 1); }

}  // namespace

engine::Routine course_eng_culture::load_assets() {
    co_await lesson::wait_for_anchor(*this, "cult_scene1");
    const bool long_tour = runtime().find(location_name(always_there)) != nullptr;
    const std::size_t found = long_tour ? most_locations : always_there;
    for (std::size_t i = 0; i < found; ++i) location[i] = runtime().find(location_name(i));
    if (const Tour* tour = active_tour())
        for (std::size_t i = 1; i < static_cast<std::size_t>(tour->locations); ++i) lesson::set_shown(location[i], false);
}

void course_eng_culture::next_env_culture() {
    const int k = counter++;
    if (k > last_moving_press) return;
    lesson::set_shown(location[static_cast<std::size_t>(k)], false);
    lesson::set_shown(location[static_cast<std::size_t>(k) + 1], true);
}

void course_eng_culture::frame() {
    const Tour* tour = active_tour();
    if (!tour || counter != tour->exit_at) return;
    lesson::set_shown(main_buttons, false);
    lesson::set_shown(button_exit_end, true);
}

const course_eng_culture::Tour* course_eng_culture::active_tour() const {
    for (const Tour& t : tours())
        if (t.scene == scenes().active_name()) return &t;
    return nullptr;
}

}  // namespace business
