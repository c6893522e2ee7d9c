// The large press conference's steps.
#include "scenarios/presentation/course_press_conf_large.h"

namespace presentation {
namespace {

using namespace lesson::actions;
using L = course_press_conf_large;

// The audience is hidden while the questions canvas is up in entry 1 and returns in entry 2 along
// with the scene's audio. Seven asks follow in entries 3 to 9, and entry 10 hides the
// next-question button as it shows the end.
const lesson::StepTable steps = {
    /* 0 */ {hide(&L::scene_intro), show(&L::pres_slides), show(&L::objects_all)},
    /* 1 */ {hide(&L::objects_all), hide(&L::start_questions), show(&L::questions_canvas)},
    /* 2 */ {show(&L::objects_all), hide(&L::questions_canvas), show(&L::scene_audio)},
    /* 3 */ {call(&L::ask)},
    /* 4 */ {call(&L::ask)},
    /* 5 */ {call(&L::ask)},
    /* 6 */ {call(&L::ask)},
    /* 7 */ {call(&L::ask)},
    /* 8 */ {call(&L::ask)},
    /* 9 */ {call(&L::ask)},
    /* 10 */ {show(&L::scene_end), hide(&L::next_question_btn)},
};

}  // namespace

const lesson::StepTable& course_press_conf_large::step_table() { return steps; }

}  // namespace presentation
