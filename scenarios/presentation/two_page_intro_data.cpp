// The two intro pages' steps.
#include "scenarios/presentation/two_page_intro.h"

namespace presentation {
namespace {

using namespace lesson::actions;
using L = TwoPageIntro;

const lesson::StepTable steps = {
    /* 0 */ {hide(&L::canvas_start), show(&L::canvas_start2)},
    /* 1 */ {hide(&L::canvas_start2)},
};

}  // namespace

const lesson::StepTable& TwoPageIntro::step_table() { return steps; }

}  // namespace presentation
