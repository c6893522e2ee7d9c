// The trainer's test's steps.
#include "scenarios/presentation/course_ttt_training.h"

namespace presentation {
namespace {

using namespace lesson::actions;
using L = course_ttt_training;

// One end_speech object closes both speeches: row 1 shows it after the introduction, row 2 hides
// it for the topic, row 3 shows it again and row 4 swaps it for end_scene.
const lesson::StepTable steps = {
    /* 0 */ {hide(&L::canvas_start), show(&L::canvas_intro_yourself)},
    /* 1 */ {hide(&L::canvas_intro_yourself), show(&L::end_speech)},
    /* 2 */ {hide(&L::end_speech), show(&L::canvas_explain_topic)},
    /* 3 */ {hide(&L::canvas_explain_topic), show(&L::end_speech)},
    /* 4 */ {show(&L::end_scene), hide(&L::end_speech)},
};

}  // namespace

const lesson::StepTable& course_ttt_training::step_table() { return steps; }

}  // namespace presentation
