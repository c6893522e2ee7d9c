// Answering a lesson's quiz as a user would: the right button for the first questions, a wrong
// one for the rest.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "course/lesson/quiz.h"
#include "drive/driver.h"

namespace lesson_test {

// The answer button a user presses to question `q`: its right answer, or the one after it.
inline std::string answer_button(const lesson::QuizLesson& lesson, int q, bool right) {
    const int key = lesson.quiz().rows[static_cast<std::size_t>(q)].right;
    return "answer" + std::to_string(right ? key : key % 3 + 1) + "_button";
}

// Answers `questions` questions from the one on the panel, the first `right` of them rightly.
inline void answer_quiz(drive::Driver& d, const lesson::QuizLesson& lesson, int right, int questions) {
    const int first = lesson.quiz_num_counter;
    for (int q = first; q < first + questions; ++q)
        ASSERT_TRUE(d.press(answer_button(lesson, q, q - first < right))) << "question " << q;
}

}  // namespace lesson_test
