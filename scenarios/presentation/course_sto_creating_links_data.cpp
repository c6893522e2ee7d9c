// The creating-links lesson's steps: a room's link panel, then its four highlights one by one.
#include "scenarios/presentation/course_sto_creating_links.h"

namespace presentation {
namespace {

using namespace lesson::actions;
using L = course_sto_creating_links;

// The index must be below 12, the size of obj_highlight.
lesson::Action show_highlight(std::size_t i) { return show(&L::obj_highlight, i); }
lesson::Action hide_highlight(std::size_t i) { return hide(&L::obj_highlight, i); }

// Each highlight entry hides the marker before it, so one is up at a time. The room changes,
// entries 5 and 10, also hide the navigation buttons while the link panel is up, and the entry
// after each brings them back. These panel entries shift the numbering: highlight i appears at
// entry i + 1 + i / 4 in whole numbers, so 3 is at entry 4, 4 at entry 6 and 11 at entry 14.
const lesson::StepTable steps = {
    /* 0 */ {hide(&L::intro_text), show(&L::link_kitchen)},
    /* 1 */ {hide(&L::link_kitchen), show(&L::nav_buttons), show_highlight(0)},
    /* 2 */ {hide_highlight(0), show_highlight(1)},
    /* 3 */ {hide_highlight(1), show_highlight(2)},
    /* 4 */ {hide_highlight(2), show_highlight(3)},
    /* 5 */ {hide(&L::env_kitchen), show(&L::env_bedroom), hide_highlight(3), show(&L::link_bedroom), hide(&L::nav_buttons)},
    /* 6 */ {hide(&L::link_bedroom), show(&L::nav_buttons), show_highlight(4)},
    /* 7 */ {hide_highlight(4), show_highlight(5)},
    /* 8 */ {hide_highlight(5), show_highlight(6)},
    /* 9 */ {hide_highlight(6), show_highlight(7)},
    /* 10 */ {show(&L::env_open_office), hide(&L::env_bedroom), hide_highlight(7), show(&L::link_office), hide(&L::nav_buttons)},
    /* 11 */ {hide(&L::link_office), show(&L::nav_buttons), show_highlight(8)},
    /* 12 */ {hide_highlight(8), show_highlight(9)},
    /* 13 */ {hide_highlight(9), show_highlight(10)},
    /* 14 */ {hide_highlight(10), show_highlight(11)},
    /* 15 */ {hide_highlight(11), hide(&L::nav_buttons), show(&L::finish_scene)},
};

}  // namespace

const lesson::StepTable& course_sto_creating_links::step_table() { return steps; }

}  // namespace presentation
