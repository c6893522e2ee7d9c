// The question-handling lesson's steps.
#include "scenarios/presentation/course_ttt_questions.h"

namespace presentation {
namespace {

using namespace lesson::actions;
using L = course_ttt_questions;

// Each row clears the canvas that the row before it put up, so a row moved or dropped leaves a
// panel standing. The tips last longer: ttt_tip1 is up from row 1 to row 3, ttt_tip2 from row 3 to
// row 5, where ttt_placeholder returns. canvas_end comes up with each trainee's line, in rows 2,
// 4, 7 and 9, and goes in the row after.
const lesson::StepTable steps = {
    /* 0 */ {hide(&L::canvas_start), show(&L::canvas_responses1)},
    /* 1 */ {hide(&L::canvas_responses1), show(&L::canvas_responses2), hide(&L::ttt_placeholder), show(&L::ttt_tip1)},
    /* 2 */ {hide(&L::canvas_responses2), show(&L::canvas_end), show(&L::avatars), call(&L::man1_opening_line)},
    /* 3 */ {show(&L::canvas_responses3), show(&L::ttt_tip2), hide(&L::ttt_tip1), hide(&L::canvas_end)},
    /* 4 */ {hide(&L::canvas_responses3), show(&L::canvas_end), call(&L::man2_says, 0)},
    /* 5 */ {show(&L::canvas_questions1), hide(&L::ttt_tip2), show(&L::ttt_placeholder), hide(&L::canvas_end)},
    /* 6 */ {hide(&L::canvas_questions1), show(&L::canvas_questions2)},
    /* 7 */ {hide(&L::canvas_questions2), show(&L::canvas_end), call(&L::man1_says, 3)},
    /* 8 */ {show(&L::canvas_questions3), hide(&L::canvas_end)},
    // The pick from 1 up to but not including 2 is always entry 1.
    /* 9 */ {hide(&L::canvas_questions3), show(&L::canvas_end), call(&L::man2_says, 1)},
    /* 10 */ {show(&L::canvas_finish_scene), hide(&L::canvas_end)},
};

}  // namespace

const lesson::StepTable& course_ttt_questions::step_table() { return steps; }

}  // namespace presentation
