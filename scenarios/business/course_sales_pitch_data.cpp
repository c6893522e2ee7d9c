// The sales pitch's question steps and the texts of its option panels.
#include "scenarios/business/course_sales_pitch.h"

namespace business {
namespace {

using namespace lesson::actions;
using L = course_sales_pitch;

// Makes a step action that fills the option panels from one set of texts. Only a reference is
// captured, so the set must live as long as the step table. The two sets below are static and are
// read only when a step runs, so it does not matter that the table is built before them.
lesson::Action options(const OptionSet& set) {
    // The cast is unchecked: this table may only be run by a `course_sales_pitch`.
    return {.effect = [&set](lesson::Lesson& l) { static_cast<L&>(l).fill_options(set); }};
}

// Row s is the step the counter reaches at s + 1.
const lesson::StepTable steps = {
    /* 1 */ {call(&L::start_option_question), hide(&L::btn_next_q)},
    /* 2 */ {show(&L::branch_panels), options(L::sales_questions1), hide(&L::avatars)},
    /* 3 */ {call(&L::start_option_question), show(&L::avatars), hide(&L::branch_panels)},
    /* 4 */ {call(&L::start_drawn_question)},
    /* 5 */ {call(&L::start_option_question), hide(&L::btn_next_q)},
    /* 6 */ {show(&L::branch_panels), options(L::sales_questions2), hide(&L::avatars)},
    /* 7 */ {call(&L::start_option_question), show(&L::avatars), hide(&L::branch_panels)},
    /* 8 */ {call(&L::start_drawn_question)},
    /* 9 */ {call(&L::start_drawn_question)},
    /* 10 */ {call(&L::start_drawn_question)},
    /* 11 */ {call(&L::start_drawn_question)},
    /* 12 */ {hide(&L::btn_ask_q), hide(&L::btn_next_q), show(&L::canvas_finish)},
};

}  // namespace

// Filled in by step 2, while the avatars are hidden.
const OptionSet course_sales_pitch::sales_questions1 = {
    "Reduce costs compared to your current solution",
    "New customers due to product differentiation",
    "Additional functionality will allow you to charge more per customer",
};

// Filled in by step 6, on the same panels as step 2.
const OptionSet course_sales_pitch::sales_questions2 = {
    "We have worked with other telecommunications companies so know the industry extremely well",
    "We provide award winning customer service to our clients",
    "Our prices are amongst the lowest in the industry",
};

// Lesson objects share this one table, so its actions must not hold the state of a single lesson.
const lesson::StepTable& course_sales_pitch::step_table() { return steps; }

}  // namespace business
