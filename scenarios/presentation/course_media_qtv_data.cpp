// The television studio's steps.
#include "scenarios/presentation/course_media_qtv.h"

namespace presentation {
namespace {

using namespace lesson::actions;
using L = course_media_qtv;

// The entries name members, not objects, so they can refer to avatars that are found only at load.
// Entries 2 to 8 call ask seven times; asking more or fewer questions means changing that run
// ahead of the ending at 9.
const lesson::StepTable steps = {
    /* 0 */ {hide(&L::scene_intro), show(&L::questions_canvas)},
    /* 1 */
    {call(&L::start_cam_movement), call(&L::trigger_scroll), hide(&L::questions_canvas), show(&L::avatar1),
     show(&L::aud_avatars)},
    /* 2 */ {call(&L::ask)},
    /* 3 */ {call(&L::ask)},
    /* 4 */ {call(&L::ask)},
    /* 5 */ {call(&L::ask)},
    /* 6 */ {call(&L::ask)},
    /* 7 */ {call(&L::ask)},
    /* 8 */ {call(&L::ask)},
    /* 9 */ {call(&L::start_ending)},
};

}  // namespace

const lesson::StepTable& course_media_qtv::step_table() { return steps; }

}  // namespace presentation
