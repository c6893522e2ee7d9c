/*
 * Takes an answer through a range check, a mark on its sphere and the count of right answers, then
 * calls next(), whose question step comes back through ask() to put the following question on the
 * panel. The results step locks the buttons, reports the percentage, and after a pause swaps the
 * panel for the score. The quiz data is held by pointer and must outlive the lesson.
 */
#include "course/lesson/quiz.h"

#include <algorithm>

namespace lesson {
namespace {

// How long the answers stay on the panel before the results replace them.
constexpr float results_delay_seconds = 2;

}  // namespace

QuizLesson::QuizLesson(const StepTable& steps, std::string_view next_operation, const QuizData& quiz)
    : Lesson(steps, next_operation), correct_sphere(quiz.rows.size()), quiz_(&quiz) {}

std::optional<std::size_t> QuizLesson::answerable(int question, int ans) const {
    // The smaller count rules, because use_quiz() can change the grid without resizing the
    // spheres.
    const std::size_t questions = std::min(quiz_->rows.size(), correct_sphere.size());
    if (ans < 0 || ans > 2 || question < 0 || static_cast<std::size_t>(question) >= questions) return std::nullopt;
    return static_cast<std::size_t>(question);
}

bool QuizLesson::mark(std::size_t i, int ans) {
    // Answers count from 0 and the grid from 1, so ans 2 is right when the row says 3.
    user_ans = quiz_->rows[i].right == ans + 1 ? 1 : 0;
    // A missing sphere or material costs only the colour; the answer still counts.
    if (auto* sphere = correct_sphere[i].get())
        if (auto* r = sphere->get<engine::Renderer>(); r && r->material)
            r->material->color = user_ans == 1 ? quiz_->colours.right : quiz_->colours.wrong;
    if (user_ans == 1) ++result_counter;
    const bool right = user_ans == 1;
    // Back to 0 before returning, so callers must go by the returned value and not by user_ans.
    user_ans = 0;
    return right;
}

void QuizLesson::quiz_answer(int ans) {
    const auto row = answerable(quiz_num_counter, ans);
    if (!row) return;
    mark(*row, ans);
    // Raised before next(), because a question step sets this counter itself. The other way round,
    // a step asking question 3 would set 3 and the increment would make it 4, so the next answer
    // would be marked against the wrong row.
    ++quiz_num_counter;
    next();
}

void QuizLesson::fill_q_a_array(int q_num) {
    if (q_num < 0 || static_cast<std::size_t>(q_num) >= quiz_->rows.size()) return;
    const auto texts = row_texts(quiz_->rows[static_cast<std::size_t>(q_num)]);
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (auto* o = runtime().find(quiz_text_names[i]))
            if (auto* t = o->get<engine::Text>()) t->set_text(std::string(texts[i]));
}

void QuizLesson::ask(int question) {
    quiz_num_counter = question;
    fill_q_a_array(question);
}

int QuizLesson::percentage() const {
    if (correct_sphere.empty()) return 0;
    // 5 right of 6 spheres gives 83.33 and so 83. The check above keeps a quiz without spheres
    // from dividing by zero.
    const float share = static_cast<float>(result_counter) / static_cast<float>(correct_sphere.size());
    return static_cast<int>(share * 100.0f);
}

std::string_view QuizLesson::rating() const {
    // The order of the tests needs a to be no greater than b. With a = 3 and b = 5, 2 right
    // answers give the first rating, 4 the second and 5 the third.
    if (result_counter < quiz_->a) return quiz_->ratings[0];
    if (result_counter < quiz_->b) return quiz_->ratings[1];
    return quiz_->ratings[2];
}

std::vector<engine::Ref<engine::Button>> QuizLesson::answer_buttons() const {
    std::vector<engine::Ref<engine::Button>> found;
    for (const char* name : answer_button_names)
        if (auto* o = runtime().find(name))
            if (auto* b = o->get<engine::Button>()) found.emplace_back(b);
    return found;
}

void QuizLesson::write_score() {
    if (auto* t = result_text.get()) t->set_text(std::string(rating()));
    if (auto* t = result_num.get()) t->set_text(std::to_string(result_counter) + std::string(quiz_->score_suffix));
}

void QuizLesson::show_results() {
    for (const auto& b : answer_buttons()) b->interactable = false;
    start(show_results_delayed());
}

engine::Routine QuizLesson::show_results_delayed() {
    // Worked out and reported before the wait, so the report does not depend on the lesson being
    // on show.
    const int result = percentage();
    log().info("Quiz result as a percentage: " + std::to_string(result));
    report_quiz_results(result);
    co_await engine::seconds(results_delay_seconds);
    if (!on_show()) co_await engine::until([this] { return on_show(); });
    if (auto* o = q_a_canvas.get()) o->set_active(false);
    if (auto* o = quiz_results_canvas.get()) o->set_active(true);
    write_score();
}

}  // namespace lesson
