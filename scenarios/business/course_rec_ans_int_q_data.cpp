// The interview-questions lesson's steps.
#include "scenarios/business/course_rec_ans_int_q.h"

namespace business {
namespace {

using namespace lesson::actions;
using L = course_rec_ans_int_q;

// The number is captured by value, since the action outlives this call. The cast is unchecked: the
// table may be run only by a course_rec_ans_int_q.
lesson::Action question_line(int n) {
    return {.effect = [n](lesson::Lesson& l) { static_cast<L&>(l).play_question(n); }};
}

const lesson::StepTable steps = {
    /* 0 */ {hide(&L::canvas_intro), show(&L::next_question), show(&L::avatars), question_line(1)},
    /* 1 */ {question_line(2)},
};

}  // namespace

const lesson::StepTable& course_rec_ans_int_q::step_table() { return steps; }

}  // namespace business
