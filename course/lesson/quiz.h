// The shared quiz panel: three-answer questions from a constant grid, one result sphere per
// question coloured by the answer, a whole percentage reported to the usage tracker, the score
// rated in words. Answers arrive through `quiz_answer(0..2)` (the answer buttons 1 to 3).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "course/lesson/lesson.h"
#include "platform/math.h"
#include "platform/ui.h"

namespace lesson {

struct QuizRow {
    std::string_view question;
    std::array<std::string_view, 3> answers;
    int right;   // the right answer's number, 1 to 3
};

struct SphereColours {
    engine::Color right{0, 0.651f, 0.158f, 1};
    engine::Color wrong{0.8f, 0, 0, 1};
};

struct QuizData {
    std::span<const QuizRow> rows;
    // The rating: ratings[0] below `a` right answers, ratings[1] below `b`, ratings[2] otherwise.
    int a = 0, b = 0;
    std::array<std::string_view, 3> ratings;
    std::string_view score_suffix;   // after the count of right answers: "/6"
    SphereColours colours;
};

// The question and its three answers, in the order of the panel's texts.
inline std::array<std::string_view, 4> row_texts(const QuizRow& row) {
    return {row.question, row.answers[0], row.answers[1], row.answers[2]};
}

// The quiz texts the panel shows, looked up by name at each question.
inline constexpr std::array<const char*, 4> quiz_text_names = {"Text_question", "Text_answer1", "Text_answer2",
                                                              "Text_answer3"};
inline constexpr std::array<const char*, 3> answer_button_names = {"answer1_button", "answer2_button",
                                                                  "answer3_button"};

class QuizLesson : public Lesson {
public:
    engine::Ref<engine::Object> q_a_canvas, quiz_results_canvas;   // set in the scene
    engine::Ref<engine::Text> result_text, result_num;
    std::vector<engine::Ref<engine::Object>> correct_sphere;       // one per question, in order

    int quiz_num_counter = 0;   // the question on the panel
    int user_ans = 0;           // 1 when the answer just given was right
    int result_counter = 0;     // right answers so far

    // Answer `ans` (0 to 2) to the question on the panel; an answer to no question is ignored.
    void quiz_answer(int ans);
    void fill_q_a_array(int q_num);

    const QuizData& quiz() const { return *quiz_; }
    // The whole percentage of right answers over the spheres, truncated.
    int percentage() const;
    std::string_view rating() const;

protected:
    QuizLesson(const StepTable& steps, std::string_view next_operation, const QuizData& quiz);

    // Whether the lesson is on show; results that fall due while it is not wait for it.
    virtual bool on_show() const { return true; }

    // The row of `question` when it is on the grid and has a sphere and `ans` is 0 to 2.
    std::optional<std::size_t> answerable(int question, int ans) const;
    // Marks sphere i and counts a right answer; true when it was right.
    bool mark(std::size_t i, int ans);
    // The shown answer buttons, looked up by name.
    std::vector<engine::Ref<engine::Button>> answer_buttons() const;
    void write_score();
    // A lesson that asks about several conversations changes the grid in use between them.
    void use_quiz(const QuizData& quiz) { quiz_ = &quiz; }

    void ask(int question) override;
    void show_results() override;

private:
    engine::Routine show_results_delayed();
    const QuizData* quiz_;
};

}  // namespace lesson
