/*
 * Lets the user pick two story types and shows the outcome text of each. Both a pick and the Next
 * between picks go through turn_desired_outcome_off(), which clears the texts, advances the
 * counter and sets the buttons by its value.
 */
#include "scenarios/presentation/course_sto_story_type.h"

#include <string>

#include "course/lesson/lesson.h"
#include "course/lesson/references.h"

namespace presentation {
namespace {

void set_text(const engine::Ref<engine::Text>& text, std::string_view value) {
    if (auto* t = text.get()) t->set_text(std::string(value));
}

// Shows or hides the object that carries the text; a text that is not set is skipped.
void set_shown(const engine::Ref<engine::Text>& text, bool shown) {
    if (auto* t = text.get()) t->object().set_active(shown);
}

}  // namespace

engine::Routine course_sto_story_type::load_audience() {
    co_await lesson::wait_for_anchor(*this, "avatars_sal_pitch");
    avatars = runtime().find("avatars_sal_pitch");
    lesson::set_shown(avatars, false);
    lesson::set_shown(intro_scene, true);
}

void course_sto_story_type::next_sentence() {
    lesson::set_shown(intro_scene, false);
    lesson::set_shown(canvas_story_type, true);
}

void course_sto_story_type::pick(StoryType t) {
    const TypeRow& row = types()[static_cast<std::size_t>(t)];
    set_text(Text_desired_outcome_title, row.title);
    // Must come before the chosen outcome is shown, as it hides all five.
    turn_desired_outcome_off();
    set_shown(this->*row.outcome, true);
}

void course_sto_story_type::turn_desired_outcome_off() {
    lesson::set_shown(canvas_story_type, false);
    for (const TypeRow& row : types()) set_shown(this->*row.outcome, false);
    // The counter is 0 at the first pick, 1 at Next and 2 at the second pick, so the finish button
    // comes up only with the second outcome.
    if (story_type_counter == 2) lesson::set_shown(finish_button, true);
    if (story_type_counter == 0) {
        lesson::set_shown(next_button, true);
        set_text(Text_story_type_bar_top, second_pick_bar);
    }
    ++story_type_counter;
    lesson::set_shown(avatars, true);
}

void course_sto_story_type::next_story_type() {
    set_text(Text_desired_outcome_title, "");
    turn_desired_outcome_off();
    // These calls undo part of the one above, which hid the type canvas and showed the audience,
    // so they must follow it.
    lesson::set_shown(canvas_story_type, true);
    lesson::set_shown(next_button, false);
    lesson::set_shown(avatars, false);
}

void course_sto_story_type::finish_scene() {
    lesson::set_shown(finish_button, false);
    lesson::set_shown(avatars, false);
    lesson::set_shown(canvas_finish, true);
}

}  // namespace presentation
