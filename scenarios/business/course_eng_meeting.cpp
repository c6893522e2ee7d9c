/*
 * Runs the parts of the meeting that need more than showing and hiding: loading, the
 * introductions, the quiz and the colleagues' questions. The introductions and the quiz return
 * control to the step table by calling `next()`, the colleagues' questions by showing
 * `button_next`. `counter_quiz` carries the quiz: `next_quiz_q` raises it, `answer_btn` takes
 * answers only while it is 1 to 6, and 7 starts the results.
 */
#include "scenarios/business/course_eng_meeting.h"

#include <string>

#include "course/lesson/references.h"
#include "scenarios/business/found_part.h"
#include "scenarios/business/timed_sequence.h"

namespace business {
namespace {

// This order gives each colleague the index used for the audio sources, introduction clips,
// `intro_waits` and `askers`, so a change here must be made in all of them.
constexpr std::array<const char*, 4> colleagues = {"male3_andrew", "female3_clare", "female7_sarah", "male4_mark"};
constexpr std::array<float, 4> intro_waits = {10, 10, 9, 10};
// Who asks question n, as an index into `colleagues`.
constexpr std::array<std::size_t, 6> askers = {1, 0, 0, 3, 3, 0};
constexpr int questions = 6;

}  // namespace

course_eng_meeting::course_eng_meeting() : QuizLesson(step_table(), "next_section_fn", quiz_data()) {}

engine::Routine course_eng_meeting::load_assets() {
    co_await wait_for_anchor("avatars_meeting");
    copy_shared(colleague_intro_meeting, colleague_intro);
    copy_shared(colleague_q_meeting, colleague_q);
    for (std::size_t i = 0; i < colleagues.size(); ++i)
        colleague_audiosource[i] = found_part<engine::AudioSource>(runtime(), colleagues[i]);
    avatars = runtime().find("avatars_meeting");
    lesson::set_shown(avatars, false);
    // The begin button is shown last, once the clips and audio sources are in place.
    lesson::set_shown(text_intro, true);
    lesson::set_shown(button_begin, true);
}

engine::Routine course_eng_meeting::wait_for_avatar_intros() {
    std::vector<Cue> cues;
    for (std::size_t k = 0; k < colleagues.size(); ++k)
        cues.push_back({.source = colleague_audiosource[k], .clip = colleague_intro[k], .wait = intro_waits[k]});
    co_await play_sequence(1, std::move(cues));
    // Step 4 has hidden `button_begin`, so this call is what moves the lesson on to step 5 and the
    // quiz.
    next();
}

void course_eng_meeting::next_quiz_q() {
    ++counter_quiz;
    if (counter_quiz <= questions) {
        // The counter runs from 1 and the rows from 0: the first call gives counter 1 and row 0,
        // while the call after the sixth answer gives 7 and starts the results.
        quiz_number = counter_quiz - 1;
        populate_answer(quiz_number);
    } else if (counter_quiz == questions + 1) {
        start(wait_for_quiz_display());
    }
}

void course_eng_meeting::populate_answer(int q_num) {
    if (q_num < 0 || static_cast<std::size_t>(q_num) >= quiz().rows.size()) return;
    const auto texts = lesson::row_texts(quiz().rows[static_cast<std::size_t>(q_num)]);
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (auto* t = ans_quiz[i].get()) t->set_text(std::string(texts[i]));
}

void course_eng_meeting::answer_btn(int btn_clicked) {
    // Presses before the quiz or after the sixth answer are dropped, so a late press can't start
    // the results again.
    if (counter_quiz < 1 || counter_quiz > questions) return;
    const auto row = answerable(quiz_number, btn_clicked);
    if (!row) return;
    mark(*row, btn_clicked);
    next_quiz_q();
}

void course_eng_meeting::take_pointer(bool on) {
    for (const auto& image : ans_buttons)
        if (auto* i = image.get()) i->raycast_target = on;
}

engine::Routine course_eng_meeting::wait_for_quiz_display() {
    take_pointer(false);
    const int result = percentage();
    log().info("Quiz result as a percentage: " + std::to_string(result));
    report_quiz_results(result);
    co_await engine::seconds(lock_seconds);
    write_score();
    lesson::set_shown(q_a_canvas, false);
    lesson::set_shown(quiz_results_canvas, true);
    co_await engine::seconds(results_seconds);
    lesson::set_shown(quiz_results_canvas, false);
    take_pointer(true);
    next();
}

void course_eng_meeting::next_colleague_q() {
    if (counter_questions >= questions) return;
    const auto n = static_cast<std::size_t>(counter_questions++);
    if (auto* source = colleague_audiosource[askers[n]].get()) {
        source->set_clip(colleague_q[n]);
        source->play();
    }
    if (counter_questions < questions) return;
    // Reached in the call that asks the sixth question, which has just raised `counter_questions`
    // from 5 to 6.
    lesson::set_shown(button_next_question, false);
    lesson::set_shown(button_next, true);
}

}  // namespace business
