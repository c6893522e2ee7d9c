// The conversation's steps: a question a press.
#include "scenarios/presentation/course_anx_convo.h"

namespace presentation {
namespace {

using namespace lesson::actions;
using L = course_anx_convo;

// Loading performs no step, so the first press runs step 0 and asks question 0. The avatar and
// button stay on show through step 4; the sixth press ends the conversation and hides the button.
const lesson::StepTable steps = {
    /* 0 */ {hide(&L::intro_scene), show(&L::avatar), show(&L::btn_next_q), call(&L::ask_question, 0)},
    /* 1 */ {call(&L::ask_question, 1)},
    /* 2 */ {call(&L::ask_question, 2)},
    /* 3 */ {call(&L::ask_question, 3)},
    /* 4 */ {call(&L::ask_question, 4)},
    /* 5 */ {show(&L::canvas_finish), hide(&L::btn_next_q)},
};

}  // namespace

const lesson::StepTable& course_anx_convo::step_table() { return steps; }

}  // namespace presentation
