/*
 * Runs the question round after a presentation: the avatars speak, the panels offer two replies,
 * and a text then judges the reply chosen. The intro and brief panels come first, and closing the
 * brief starts the step table. Each round begins with play_audio, which waits for the speech to
 * end and then moves on to the step that fills the panels. The answer stored by user_answer
 * selects the feedback and, at the end, the scoring code.
 */
#include "scenarios/business/branching_ans_qs.h"

#include <algorithm>
#include <string>

#include "course/lesson/references.h"
#include "scenarios/business/found_part.h"

namespace business {
namespace {

// The order matters: play_audio waits for the first two of these to fall silent.
constexpr std::array<const char*, 4> speakers = {"avatar7", "avatar6", "avatar2", "avatar4"};
// Must match the steps that call ask_question in the step table; a question whose step is missing
// here would not open after its wait.
constexpr std::array<int, 7> panel_steps = {1, 4, 7, 10, 14, 17, 20};
constexpr std::string_view facilitator_note =
    "James from HR is dominating the q and a session. Show list of 2 questions user can pick which engages rest of "
    "audience.";

}  // namespace

// Answers start at 0, so a question not yet answered reads the same as one answered with the first
// reply.
branching_ans_qs::branching_ans_qs() : branching_lesson(step_table(), questions, 0) {}

bool branching_ans_qs::panel_step(int step) { return std::ranges::find(panel_steps, step) != panel_steps.end(); }

engine::Routine branching_ans_qs::load_assets() {
    lesson::set_shown(loading_message, true);
    co_await wait_for_anchor("Restaraunt");
    copy_shared(pub_aud_questions, avatar_questions);
    avatars = runtime().find("avatars");
    for (std::size_t i = 0; i < speakers.size(); ++i)
        avatar_audio_source[i] = found_part<engine::AudioSource>(runtime(), speakers[i]);
    lesson::set_shown(avatars, false);
    lesson::set_shown(loading_message, false);
    lesson::set_shown(intro_panel, true);
}

void branching_ans_qs::close_intro() {
    lesson::set_shown(intro_panel, false);
    lesson::set_shown(brief_panel, true);
}

void branching_ans_qs::close_brief() {
    lesson::set_shown(brief_panel, false);
    next_section();
}

void branching_ans_qs::show_question(int q) {
    const AudienceQuestion& question = audience_questions()[static_cast<std::size_t>(q)];
    fill_panels(question.option1, question.option2, {});
}

void branching_ans_qs::show_feedback(int q) {
    const AudienceQuestion& question = audience_questions()[static_cast<std::size_t>(q)];
    const bool first = branch_direction[static_cast<std::size_t>(q)] == 0;
    if (auto* t = text_explainer.get()) t->set_text(std::string(first ? question.feedback1 : question.feedback2));
    lesson::set_shown(explainer_text, true);
}

// Replaces the text only. The panel is already visible, because the note's step directly follows a
// feedback step.
void branching_ans_qs::show_note() {
    if (auto* t = text_explainer.get()) t->set_text(std::string(facilitator_note));
}

engine::Routine branching_ans_qs::play_audio() {
    // counter is read after this pause, not when the wait is started. With the pauses inside the
    // speech wait, the panels open three seconds after the step at the earliest.
    co_await engine::seconds(1);
    if (panel_step(counter)) wait_end_speech(avatar_audio_source[0], avatar_audio_source[1]);
}

void branching_ans_qs::results() {
    std::array<int, questions> codes{};
    for (std::size_t i = 0; i < questions; ++i) {
        const int answer = branch_direction[i];
        codes[i] = audience_questions()[i].codes[static_cast<std::size_t>(answer == 1 ? 1 : 0)];
    }
    show_learning_points(codes);
}

}  // namespace business
