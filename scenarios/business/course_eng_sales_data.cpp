// What each panel operation of the English sales answers switches.
#include "scenarios/business/course_eng_sales.h"

namespace business {

using L = course_eng_sales;

const L::Switch L::to_type_choice = {&L::intro_canvas, &L::type_panel};
const L::Switch L::to_product = {&L::type_panel, &L::questions_nav, &L::audio_product_q};
const L::Switch L::to_service = {&L::type_panel, &L::questions_nav, &L::audio_service_q};

}  // namespace business
