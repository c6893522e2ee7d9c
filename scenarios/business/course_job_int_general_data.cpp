// The job sectors of the general interview, in the order of their buttons.
#include "scenarios/business/course_job_int_general.h"

namespace business {
namespace {

using L = course_job_int_general;

const Sector rows[] = {
    {"engineering_questions", "eng", &L::eng_questions_array},
    {"finance_questions", "fin", &L::fin_questions_array},
    {"sales_questions", "sal", &L::sales_questions_array},
    {"marketing_questions", "mar", &L::marketing_questions_array},
    {"IT_questions", "it", &L::IT_questions_array},
    {"HR_questions", "hr", &L::HR_questions_array},
};

}  // namespace

std::span<const Sector> sectors() { return rows; }

}  // namespace business
