/*
 * Holds what the branching lessons share: storing answers, filling the option panels, waiting for
 * speech to end and scoring. Two counters move separately, branch_counter when panels are filled
 * and quiz_num_counter when an answer is accepted. Both a valid answer and the end of a speech
 * call next(), which carries the lesson to its following step. At the end the lesson passes one
 * code per decision to show_learning_points, which turns the codes into learning points and
 * reports the share reached.
 */
#include "scenarios/business/branching_lesson.h"

#include <string>

#include "course/lesson/references.h"

namespace business {
namespace {

bool playing(const engine::Ref<engine::AudioSource>& s) {
    const auto* source = s.get();
    return source && source->is_playing();
}

}  // namespace

// Codes 1 to 7 earn the single point one below them, so code 4 earns point 3. Codes 8 to 11 earn
// two points each. Code 0 and unknown codes earn none.
std::vector<int> points_of(int code) {
    switch (code) {
    case 8: return {1, 2};
    case 9: return {4, 5};
    case 10: return {0, 6};
    case 11: return {1, 3};
    default:
        if (code >= 1 && code <= 7) return {code - 1};
        return {};
    }
}

branching_lesson::branching_lesson(const lesson::StepTable& steps, std::size_t decisions, int unanswered)
    : Lesson(steps, "next_section"), branch_direction(decisions, unanswered) {}

void branching_lesson::user_answer(int user_select_num) {
    if (quiz_num_counter < 0 || static_cast<std::size_t>(quiz_num_counter) >= branch_direction.size()) return;
    if (user_select_num != 0 && user_select_num != 1) return;
    // The answer is stored before next() runs, because the following step may already read it to
    // choose a clip or a feedback text.
    branch_direction[static_cast<std::size_t>(quiz_num_counter++)] = user_select_num;
    lesson::set_shown(branch_panels, false);
    next();
}

void branching_lesson::fill_panels(std::string_view option1, std::string_view option2, std::string_view heading) {
    ++branch_counter;
    const std::array<std::string_view, 3> texts = {option1, option2, heading};
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (auto* t = branch_panel_text[i].get()) t->set_text(std::string(texts[i]));
    lesson::set_shown(branch_panels, true);
    // Both panels are shown again each time, since an earlier call with an empty second option may
    // have hidden the second one.
    for (const auto& panel : branch_panel) lesson::set_shown(panel, true);
    if (option2.empty()) lesson::set_shown(branch_panel[1], false);
}

void branching_lesson::wait_end_speech(engine::Ref<engine::AudioSource> a, engine::Ref<engine::AudioSource> b) {
    start(end_speech(std::move(a), std::move(b)));
}

// The sources are taken by value because the coroutine outlives the call that started it. A
// missing source counts as silent, so the wait ends after two seconds even when nothing plays.
engine::Routine branching_lesson::end_speech(engine::Ref<engine::AudioSource> a, engine::Ref<engine::AudioSource> b) {
    co_await engine::seconds(1);
    while (playing(a) || playing(b)) co_await engine::seconds(1);
    co_await engine::seconds(1);
    next();
}

void branching_lesson::show_learning_points(std::span<const int> codes) {
    // Points are marked rather than added up, so one earned twice counts once: codes 1 and 10 both
    // earn point 0.
    for (int code : codes)
        for (int point : points_of(code)) result_targets[static_cast<std::size_t>(point)] = 1;
    for (std::size_t i = 0; i < learning_points; ++i) {
        if (result_targets[i] != 1) continue;
        lesson::set_shown(result_targets_obj[i], true);
        ++result_counter;
    }
    const float share = static_cast<float>(result_counter) / static_cast<float>(learning_points);
    // The cast drops the fraction, so 5 points out of 7 would be reported as 71.
    const int percentage = static_cast<int>(share * 100.0f);
    log().info("Quiz result as a percentage: " + std::to_string(percentage));
    report_quiz_results(percentage);
    report_completed_scenario();
    if (auto* t = panel_results_score.get())
        t->set_text(std::to_string(result_counter) + "/" + std::to_string(result_targets_obj.size()));
    lesson::set_shown(panel_results, true);
}

}  // namespace business
