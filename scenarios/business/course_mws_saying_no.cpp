/*
 * Supplies the base lesson with the videos, steps and quiz.
 */
#include "scenarios/business/course_mws_saying_no.h"

namespace business {

course_mws_saying_no::course_mws_saying_no()
    : WorkplaceVideoLesson(videos(), 6, step_table(), "next_scenario", quiz_data()) {}

}  // namespace business
