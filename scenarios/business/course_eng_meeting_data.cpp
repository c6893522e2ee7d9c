// The English meeting's steps and its quiz on the colleagues' introductions.
#include "scenarios/business/course_eng_meeting.h"

namespace business {
namespace {

using namespace lesson::actions;
using L = course_eng_meeting;

// Each row holds the question, its three answers and the number of the right one, counted from 1
// like the buttons: the 2 in Clare's row means "Sales and marketing". The answers must agree with
// what the introduction clips say.
const lesson::QuizRow rows[] = {
    {"Who leads the web development team?", {"Andrew", "Mark ", "Brian"}, 1},
    {"What department is Clare in?", {"Corporate growth", "Sales and marketing ", "Customer success"}, 2},
    {"How long has Mark been head of the R&D team?", {"5 years", "4 years", "7 years"}, 1},
    {"Sara is manager of which team?", {"Internal consultancy", "Internal financing", "Internal project funding"}, 3},
    {"Who will help you with marketing the idea?", {"Clare", "Katie", "Chloe"}, 1},
    {"Changes to the website will need to go through...", {"Patricia", "Andrew", "Dennis"}, 2},
};

// The suffix is fixed text, so adding or removing a row also means changing " / 6" here and the
// `questions` constant that ends the quiz.
const lesson::QuizData meeting_quiz = {.rows = rows,
                               .a = 4,
                               .b = 6,
                               .ratings = {"Distracted", "Good Memory", "Expert Memory"},
                               .score_suffix = " / 6",
                               .colours = {.right = {0.33f, 1, 0.35f, 1}, .wrong = {1, 0, 0, 1}}};

// Each row is what one advance of the lesson does. Rows 5 and 6 are reached from code: row 4
// starts the introductions, which call `next()` when they end, and row 5 opens the quiz, which
// calls `next()` after its results. Row 5 lists filling in the first question ahead of showing the
// panel. Row 10 asks the first colleague question, and `button_next`, which leads to row 11,
// appears once the sixth has been asked.
const lesson::StepTable steps = {
    /* 0 */ {hide(&L::text_intro), show(&L::text_prep)},
    /* 1 */ {show(&L::text_intro_yourself), hide(&L::text_prep)},
    /* 2 */ {hide(&L::text_intro_yourself), hide(&L::button_begin), show(&L::button_next), show(&L::avatars)},
    /* 3 */ {show(&L::text_intro_team), hide(&L::button_next), show(&L::button_begin)},
    /* 4 */ {hide(&L::text_intro_team), hide(&L::button_begin), call(&L::start_introductions)},
    /* 5 */ {hide(&L::button_next), call(&L::next_quiz_q), hide(&L::avatars), show(&L::q_a_canvas)},
    /* 6 */ {hide(&L::q_a_canvas), show(&L::text_start_pres), show(&L::button_begin)},
    /* 7 */
    {hide(&L::text_start_pres), show(&L::text_start_pres2), hide(&L::button_begin), show(&L::button_start_analysis)},
    /* 8 */
    {hide(&L::button_start_analysis), show(&L::button_stop_analysis), hide(&L::text_start_pres2),
     hide(&L::button_begin), show(&L::avatars)},
    /* 9 */ {hide(&L::button_stop_analysis), show(&L::text_questions), show(&L::button_begin), hide(&L::button_next)},
    /* 10 */
    {call(&L::next_colleague_q), hide(&L::text_questions), hide(&L::button_begin), show(&L::button_next_question)},
    /* 11 */ {show(&L::text_actions), show(&L::button_begin), hide(&L::button_next)},
    /* 12 */ {hide(&L::text_actions), hide(&L::button_begin), show(&L::button_finish)},
    /* 13 */ {report_completed(), show(&L::text_exit_scene), show(&L::button_exit), hide(&L::button_finish)},
};

}  // namespace

const lesson::StepTable& course_eng_meeting::step_table() { return steps; }
const lesson::QuizData& course_eng_meeting::quiz_data() { return meeting_quiz; }

}  // namespace business
