/*
 * Plays interview questions for a chosen employer. `employer_selected` stores the company name,
 * `ask_from` picks the general or the technical array and has the arrays filled from the
 * employer's shared clips, and each press plays the clip at `question_num` and moves on. Panels
 * are shown and hidden along the way, so that one choice leads to the next.
 */
#include "scenarios/business/int_q_comp.h"

#include <algorithm>

#include "course/lesson/references.h"

namespace business {
namespace {

constexpr float loading_seconds = 3;
constexpr engine::Vec3 technical_button_position{0, -1.261f, 0};

const Employer* employer_named(std::string_view company) {
    for (const Employer& e : employers())
        if (e.company == company) return &e;
    return nullptr;
}

// Element by element as far as the shared set goes; the rest stays as it was.
void copy_set(std::span<const engine::ClipPtr> shared, int_q_comp::Questions& own) {
    // The smaller size limits the copy: 15 shared clips would replace elements 0 to 14, and a set
    // of 25 would give its first 20.
    std::copy_n(shared.begin(), std::min(shared.size(), own.size()), own.begin());
}

}  // namespace

void int_q_comp::begin() {
    voice_ = object().get<engine::AudioSource>();
    start(loading_message());
}

engine::Routine int_q_comp::loading_message() {
    lesson::set_shown(scene_intro, false);
    lesson::set_shown(loading_message_panel, true);
    co_await engine::seconds(loading_seconds);
    lesson::set_shown(loading_message_panel, false);
    lesson::set_shown(scene_intro, true);
}

void int_q_comp::scene_desc_fn() {
    lesson::set_shown(questions_canvas, true);
    lesson::set_shown(scene_intro, false);
}

void int_q_comp::employer_selected(int employer) {
    const auto rows = employers();
    // Rows run from 0 to 11; any other number leaves the choice and the panels as they were.
    if (employer < 0 || static_cast<std::size_t>(employer) >= rows.size()) return;
    const Employer& e = rows[static_cast<std::size_t>(employer)];
    company_selected = e.company;
    lesson::set_shown(general_button, true);
    // Also hides the button again when an employer without technical questions follows one with
    // them.
    lesson::set_shown(tech_button, e.technical);
    if (e.technical)
        if (auto* tech = tech_button.get()) tech->transform().set_local_position(technical_button_position);
    canvas_option_selected();
}

void int_q_comp::canvas_option_selected() {
    lesson::set_shown(questions_canvas, false);
    lesson::set_shown(company_info, true);
}

void int_q_comp::ask_from(const Questions& set) {
    // Points at this component's own array, so the clips copied in just below are seen through it.
    questions_array = &set;
    lesson::set_shown(next_question_canvas, true);
    fill_company_questions();
    lesson::set_shown(company_info, false);
}

void int_q_comp::fill_company_questions() {
    const Employer* e = employer_named(company_selected);
    if (!e) return;
    const auto shared = shared_sets.find(e->company);
    if (shared == shared_sets.end()) return;
    copy_set(shared->second.general, company_questions_array_gen);
    if (e->technical) copy_set(shared->second.technical, company_questions_array_tech);
}

// A slot the bundle loader left empty holds no clip: that question is silent.
void int_q_comp::button_pressed_next_q() {
    if (!questions_array) return;
    if (auto* voice = voice_.get()) {
        voice->set_clip((*questions_array)[static_cast<std::size_t>(question_num)]);
        voice->play();
    }
    // Keeps the index within 0 to 19: after question 19 it becomes 20, which equals the size, and
    // goes back to 0.
    if (++question_num == static_cast<int>(questions_array->size())) question_num = 0;
}

void int_q_comp::repeat_question() {
    if (auto* voice = voice_.get()) voice->play();
}

void int_q_comp::reset_comp_questions() {
    // Both sets share this index, so the next one chosen starts at its first question.
    question_num = 0;
    lesson::set_shown(questions_canvas, true);
    lesson::set_shown(next_question_canvas, false);
}

}  // namespace business
