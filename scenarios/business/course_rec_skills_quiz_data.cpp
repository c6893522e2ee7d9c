// The recruitment memory exercise's steps and its quiz: the first networking conversation's grid.
#include "scenarios/business/course_rec_skills_quiz.h"
#include "scenarios/business/networking_lesson.h"

namespace business {
namespace {

using namespace lesson::actions;
using L = course_rec_skills_quiz;

// Question 0 shows at step 7 and each answer shows the next, so that the seven questions come in
// turn and the seventh answer brings the results.
const lesson::StepTable steps = {
    /* 0 */ {hide(&L::q_a_canvas), show(&L::intro_scene)},
    /* 1 */ {hide(&L::intro_scene), show(&L::next_question), show(&L::avatar), line<L>(1, 2)},
    /* 2 */ {line<L>(2, 1)},
    /* 3 */ {line<L>(3, 1)},
    /* 4 */ {line<L>(4, 1)},
    /* 5 */ {line<L>(5, 1)},
    /* 6 */ {call(&L::stop_lines), show(&L::quiz_intro), hide(&L::avatar), hide(&L::next_question)},
    /* 7 */ {show(&L::q_a_canvas), hide(&L::quiz_intro), question(0)},
    /* 8 */ {question(1)},
    /* 9 */ {question(2)},
    /* 10 */ {question(3)},
    /* 11 */ {question(4)},
    /* 12 */ {question(5)},
    /* 13 */ {question(6)},
    /* 14 */ {results()},
};

const lesson::MemoryQuizData memory_quiz = {
    .quiz = {.rows = male1_rows,
             .a = 4,
             .b = 7,
             .ratings = {"Distracted", "Good Memory", "Expert Memory"},
             .score_suffix = " / 7",
             .colours = {.right = {0.33f, 1, 0.35f, 1}, .wrong = {1, 0, 0, 1}}},
    .first_question_counter = 8,
};

}  // namespace

const lesson::StepTable& course_rec_skills_quiz::step_table() { return steps; }
const lesson::MemoryQuizData& course_rec_skills_quiz::quiz_data() { return memory_quiz; }

}  // namespace business
