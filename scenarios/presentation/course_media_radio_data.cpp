// The radio studio's steps and the interviewer's poses.
#include "scenarios/presentation/course_media_radio.h"

namespace presentation {
namespace {

using namespace lesson::actions;
using L = course_media_radio;

// The lambda keeps the pointer, not a copy of the text, so state must live as long as the table,
// as a string literal does. The cast needs the lesson that runs the action to be a
// course_media_radio.
lesson::Action pose(const char* state) {
    return {.effect = [state](lesson::Lesson& l) { static_cast<L&>(l).pose(state); }};
}

// Entry 6 requests no pose of its own, so the last one requested is still that of entry 5.
const lesson::StepTable steps = {
    /* 0 */ {hide(&L::scene_intro), show(&L::questions_canvas)},
    /* 1 */ {hide(&L::questions_canvas), show(&L::avatar1), pose("SittingTalkingIntro1")},
    /* 2 */ {call(&L::ask), pose("SittingTalkingIntro2")},
    /* 3 */ {call(&L::ask), pose("SittingTalkingIntro2")},
    /* 4 */ {call(&L::ask), pose("SittingTalkingIntro1")},
    /* 5 */ {call(&L::ask), pose("SittingTalkingIntro2")},
    /* 6 */ {call(&L::ask)},
    /* 7 */ {call(&L::ask), pose("SittingTalkingIntro1")},
    /* 8 */ {call(&L::ask), pose("SittingTalkingIntro2")},
    /* 9 */ {call(&L::start_ending)},
};

}  // namespace

const lesson::StepTable& course_media_radio::step_table() { return steps; }

}  // namespace presentation
