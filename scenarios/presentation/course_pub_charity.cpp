/*
 * Opens and closes the lesson without losing the user's place. Closing records which panels were
 * up before hiding them, and reopening shows those again, or the start panel if no step has been
 * taken. The closed_ flag, which on_show() reads, changes with both.
 */
#include "scenarios/presentation/course_pub_charity.h"

namespace presentation {

using L = course_pub_charity;

// Position i here pairs with shown_at_close_[i]. A panel left out of this list is neither hidden
// by closing nor restored by reopening.
const std::array<engine::Ref<engine::Object> L::*, 8> L::panels = {
    &L::start_scene, &L::navi_buttons,     &L::text_lit,            &L::brennaway_obj,
    &L::marrick_obj, &L::q_a_canvas,       &L::quiz_results_canvas, &L::finish_scene,
};

course_pub_charity::course_pub_charity() : QuizLesson(step_table(), "next_feature", quiz_data()) {}

void course_pub_charity::start_lit_tech() {
    if (counter == 0) {
        lesson::set_shown(start_scene, true);
    } else {
        for (std::size_t i = 0; i < panels.size(); ++i)
            if (shown_at_close_[i]) lesson::set_shown(this->*panels[i], true);
    }
    lesson::set_shown(start_lit_tech_btn, false);
    lesson::set_shown(end_lit_tech_btn, true);
    closed_ = false;
}

// Closing hides every panel of the lesson, so that its quiz is not left up, and offers the
// opening button again.
void course_pub_charity::end_lit_tech() {
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const engine::Object* panel = (this->*panels[i]).get();
        // Read before the panel is hidden, or every entry would be saved as false. A panel that is
        // not set also counts as not shown.
        shown_at_close_[i] = panel && panel->active_self();
        lesson::set_shown(this->*panels[i], false);
    }
    lesson::set_shown(end_lit_tech_btn, false);
    for (auto* source : {&brennaway_audio_clip1, &brennaway_audio_clip2, &marrick_audio_clip1, &marrick_audio_clip2})
        lesson::stop_source(*source);
    lesson::set_shown(start_lit_tech_btn, true);
    closed_ = true;
}

}  // namespace presentation
