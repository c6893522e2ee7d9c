/*
 * Switches panels from small tables of member pointers and plays the chosen question set in order.
 * A choice copies one of the two loaded sets into `audio_questions`, which `button_pressed_next_q`
 * then steps through.
 */
#include "scenarios/business/course_eng_sales.h"

#include <algorithm>

#include "course/lesson/references.h"

namespace business {

void course_eng_sales::scene_desc_fn() { apply(to_type_choice); }
void course_eng_sales::product_panel() { apply(to_product); }
void course_eng_sales::service_panel() { apply(to_service); }

void course_eng_sales::apply(const Switch& s) {
    // The switch to the type choice names no set, so the null pointer leaves `audio_questions`
    // alone.
    if (s.chooses) audio_questions = this->*s.chooses;
    lesson::set_shown(this->*s.hides, false);
    lesson::set_shown(this->*s.shows, true);
}

void course_eng_sales::button_pressed_next_q() {
    if (auto* source = scene_audio.get()) {
        source->set_clip(audio_questions[static_cast<std::size_t>(question_num)]);
        source->play();
    }
    // Wraps after the last question: 11 + 1 = 12 becomes 0.
    question_num = (question_num + 1) % static_cast<int>(questions);
}

void course_eng_sales::repeat_question() {
    if (auto* source = scene_audio.get()) source->play();
}

// The clips arrive with the course bundle, however long that takes.
engine::Routine course_eng_sales::load_assets() {
    while (shared_product.empty() || !shared_product.front()) co_await engine::next_frame();
    // A shorter shared array leaves the remaining slots empty.
    std::copy_n(shared_product.begin(), std::min(questions, shared_product.size()), audio_product_q.begin());
    std::copy_n(shared_service.begin(), std::min(questions, shared_service.size()), audio_service_q.begin());
    co_await engine::next_frame();
}

}  // namespace business
