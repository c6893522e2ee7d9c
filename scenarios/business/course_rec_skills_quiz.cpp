/*
 * Loads the man's five lines, starts the lesson's steps, and later shows the quiz results for a
 * fixed time. The results step leads to show_results(), which starts wait_for_quiz_display().
 */
#include "scenarios/business/course_rec_skills_quiz.h"

#include <string>

#include "course/lesson/references.h"
#include "platform/resources.h"
#include "scenarios/business/networking_lesson.h"

namespace business {
namespace {

constexpr float answers_rest_seconds = 1.5f;
constexpr float results_shown_seconds = 3;

}  // namespace

course_rec_skills_quiz::course_rec_skills_quiz() : MemoryQuizLesson(step_table(), "next_sentence", quiz_data()) {}

engine::Routine course_rec_skills_quiz::load_assets() {
    co_await wait_for_anchor("env_network1");
    avatar = runtime().find("people_network1");
    if (engine::Object* man = runtime().find("man1_MAIN")) lipsync_script = man->get<engine::LipSyncPlayer>();
    const Conversation& male1 = conversations()[static_cast<std::size_t>(Talk::male1)];
    const auto* resources = engine::find_resources(runtime());
    for (std::size_t i = 0; i < lipsync_data.size(); ++i)
        lipsync_data[i] = resources ? resources->lipsync(std::string(male1.lines_prefix) + std::to_string(i + 1)) : nullptr;
    // Performs the first step without a press, now that the man and his lines have been looked up.
    next();
}

// The answers take the pointer again while the quiz panel still shows; the answer guard keeps a
// further answer from scoring a question that is not there.
engine::Routine course_rec_skills_quiz::wait_for_quiz_display() {
    const auto buttons = answer_buttons();
    for (const auto& b : buttons) b->interactable = false;
    co_await engine::seconds(answers_rest_seconds);
    lesson::set_shown(avatar, true);
    // Written before the panel is shown, so that it never appears with an old score.
    write_score();
    lesson::set_shown(quiz_results, true);
    co_await engine::seconds(results_shown_seconds);
    lesson::set_shown(quiz_results, false);
    // Looked up again, as a button may have gone during the 4.5 s of waiting.
    for (const auto& b : buttons)
        if (auto* button = b.get()) button->interactable = true;
    next();
}

}  // namespace business
