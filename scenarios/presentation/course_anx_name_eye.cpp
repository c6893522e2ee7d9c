/*
 * Runs the name quiz: show_names labels the three answers from a question's row, and answer_btn
 * marks an accepted choice and moves to the next step. When a part ends, a routine blocks the
 * answers, waits, and then advances by itself.
 */
#include "scenarios/presentation/course_anx_name_eye.h"

#include <string>

#include "course/lesson/references.h"

namespace presentation {
namespace {

// The counter once the second quiz part has ended.
constexpr int after_second_part = 13;

}  // namespace

course_anx_name_eye::course_anx_name_eye() : QuizLesson(step_table(), "next_sentence", quiz_data()) {}

void course_anx_name_eye::answer_btn(int btn_clicked) {
    const auto row = answerable(quiz_number, btn_clicked);
    // A refused answer leaves the step where it is.
    if (!row) return;
    mark(*row, btn_clicked);
    next();
}

void course_anx_name_eye::show_names(int q) {
    if (q < 0 || q >= questions) return;
    const lesson::QuizRow& row = quiz().rows[static_cast<std::size_t>(q)];
    const std::array texts = {&ans1, &ans2, &ans3};
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (auto* t = texts[i]->get()) t->set_text(std::string(row.answers[i]));
}

void course_anx_name_eye::answers_take_pointer(bool on) {
    for (const auto& b : ans_buttons)
        if (auto* image = b.get()) image->raycast_target = on;
}

engine::Routine course_anx_name_eye::wait_for_quiz_display() {
    answers_take_pointer(false);
    co_await engine::seconds(answer_lock_seconds);
    // The counter tells which part has ended: the first part waits 1.5 s in all, the second 4.5 s
    // with its results.
    if (counter == after_second_part) {
        lesson::set_shown(env_conf_room, true);
        lesson::set_shown(quiz_canvas, false);
        write_score();
        lesson::set_shown(quiz_results, true);
        co_await engine::seconds(results_seconds);
        lesson::set_shown(quiz_results, false);
    }
    // Unlocked before next(), so the following step finds the answers usable.
    answers_take_pointer(true);
    next();
}

}  // namespace presentation
