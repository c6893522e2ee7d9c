/*
 * Hands the base lesson its videos, steps and handler name.
 */
#include "scenarios/business/course_mws_angry_customer.h"

namespace business {

course_mws_angry_customer::course_mws_angry_customer() : WorkplaceVideoLesson(videos(), 3, step_table(), "next_scenario") {}

}  // namespace business
