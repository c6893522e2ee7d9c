// The angry customer's steps and videos.
#include "scenarios/business/course_mws_angry_customer.h"

namespace business {
namespace {

using namespace lesson::actions;
using L = course_mws_angry_customer;

// Description k shows at step 2k + 1 and video k + 1 starts at the step after it: description 1 at
// step 3, video 2 at step 4. The video steps hide the navigation buttons, and list the load before
// the play call, which names no video itself.
const lesson::StepTable steps = {
    /* 0 */ {hide(&L::intro_desc), show(&L::intro_notes)},
    /* 1 */ {hide(&L::intro_notes), show(&L::scene_desc, 0), show(&L::main_nav_buttons)},
    /* 2 */ {hide(&L::scene_desc, 0), hide(&L::main_nav_buttons), call(&L::load_vid1), call(&L::play_video_360)},
    /* 3 */ {show(&L::scene_desc, 1), show(&L::main_nav_buttons)},
    /* 4 */ {hide(&L::scene_desc, 1), hide(&L::main_nav_buttons), call(&L::load_vid2), call(&L::play_video_360)},
    /* 5 */ {show(&L::scene_desc, 2), show(&L::main_nav_buttons)},
    /* 6 */ {hide(&L::scene_desc, 2), hide(&L::main_nav_buttons), call(&L::load_vid3), call(&L::play_video_360)},
    /* 7 */ {show(&L::button_finish), hide(&L::main_nav_buttons)},
};

// The order counts: load_vid1() to load_vid3() ask for videos by number from 1, so a row inserted
// here renumbers those after it.
constexpr WorkplaceVideo angry_customer_videos[] = {
    {"/app_media/mws/mws-saying-angry-customer-1.mp4", 30},
    {"/app_media/mws/mws-saying-angry-customer-2.mp4", 50},
    {"/app_media/mws/mws-saying-angry-customer-3.mp4", 35},
};

}  // namespace

const lesson::StepTable& course_mws_angry_customer::step_table() { return steps; }
std::span<const WorkplaceVideo> course_mws_angry_customer::videos() { return angry_customer_videos; }

}  // namespace business
