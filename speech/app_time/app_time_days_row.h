// The day streak: up to five consecutive days of use, counted once per start of the scene that
// holds it, with the award for the fifth.
#pragma once

#include "platform/scene.h"

namespace speech {

class app_time_days_row : public engine::Component {
public:
    int previous_day = 0, previous_month = 0, current_day = 0, current_month = 0;
    int day1 = 0, day2 = 0, day3 = 0, day4 = 0, day5 = 0;

    void begin() override;
};

// Whether a start on (`day`, `month`) follows one on (`previous_day`, `previous_month`) on the
// next day: the next day of the month, or the first of the next month (January after December).
bool is_next_day(int previous_day, int previous_month, int day, int month);

}  // namespace speech
