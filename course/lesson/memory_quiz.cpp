/*
 * Turns an answer into a mark, a chime if right and a rest for the buttons, then moves the lesson
 * on.
 */
#include "course/lesson/memory_quiz.h"

namespace lesson {

void MemoryQuizLesson::answer(int ans) {
    // With first_question_counter 3, a counter of 5 means row 2; an answer given before the
    // counter reaches 3 is ignored.
    const auto row = answerable(counter - data_.first_question_counter, ans);
    if (!row) return;
    if (mark(*row, ans))
        if (auto* chime = correct_ans.get()) chime->play();
    if (data_.answer_rest_seconds > 0) start(rest_answers());
    next();
}

engine::Routine MemoryQuizLesson::rest_answers() {
    const auto buttons = answer_buttons();
    for (const auto& b : buttons) b->interactable = false;
    co_await engine::seconds(data_.answer_rest_seconds);
    for (const auto& b : buttons)
        if (auto* button = b.get()) button->interactable = true;
}

}  // namespace lesson
