// The meeting-leading lesson's steps.
#include "scenarios/business/course_mws_lead_meeting.h"

namespace business {
namespace {

using namespace lesson::actions;
using L = course_mws_lead_meeting;

// In steps 0 to 5 text_begin and text_next take turns as the button on show, except in step 2,
// which hides both while the introductions play; wait_for_avatar_intros() then brings step 3. From
// step 6 text_finish stands in for the pair, and step 7 replaces it with text_exit.
const lesson::StepTable steps = {
    /* 0 */ {hide(&L::text_intro_scene), hide(&L::text_begin), show(&L::text_next), show(&L::avatars)},
    /* 1 */ {show(&L::text_avatars_intro), hide(&L::text_next), show(&L::text_begin)},
    /* 2 */ {hide(&L::text_avatars_intro), hide(&L::text_next), hide(&L::text_begin), call(&L::start_introductions)},
    /* 3 */ {show(&L::text_after_intro), hide(&L::text_next), show(&L::text_begin)},
    /* 4 */ {hide(&L::text_after_intro), show(&L::text_next), hide(&L::text_begin)},
    /* 5 */ {show(&L::text_after_pres), hide(&L::text_next), show(&L::text_begin)},
    /* 6 */ {hide(&L::text_after_pres), show(&L::text_finish), hide(&L::text_begin)},
    /* 7 */ {show(&L::text_exit_scene), show(&L::text_exit), hide(&L::text_finish)},
};

}  // namespace

const lesson::StepTable& course_mws_lead_meeting::step_table() { return steps; }

}  // namespace business
