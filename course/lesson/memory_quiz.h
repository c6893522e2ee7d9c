// The memory quiz: the quiz panel answered through three operations without argument, the
// question on show read from the step counter, a chime on a right answer, and the answer buttons
// resting for a moment after each answer. Its results are the words and the score at once.
#pragma once

#include "course/lesson/quiz.h"

namespace lesson {

struct MemoryQuizData {
    QuizData quiz;
    int first_question_counter = 0;   // the counter's value while question 0 is on show
    float answer_rest_seconds = 0;    // the answer buttons ignore the pointer this long; 0: never
};

class MemoryQuizLesson : public QuizLesson {
public:
    engine::Ref<engine::AudioSource> correct_ans;   // the chime, set in the scene (none: silent)

    void answer1() { answer(0); }
    void answer2() { answer(1); }
    void answer3() { answer(2); }

protected:
    MemoryQuizLesson(const StepTable& steps, std::string_view next_operation, const MemoryQuizData& data)
        : QuizLesson(steps, next_operation, data.quiz), data_(data) {}

    void show_results() override { write_score(); }

private:
    void answer(int ans);
    engine::Routine rest_answers();
    const MemoryQuizData& data_;
};

}  // namespace lesson
