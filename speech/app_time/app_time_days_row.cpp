/*
 * Keeps the day streak in the settings as five flags and the date of the last start. On begin it
 * compares today with that date: the same day changes no flag, a following day sets the first free
 * flag, and anything else clears them all. The date is then stored for the next start. The
 * component's day fields hold the flags as they were read, since the updates go to the settings
 * alone.
 */
#include "speech/app_time/app_time_days_row.h"

#include "platform/settings.h"

namespace speech {
namespace {

using D = app_time_days_row;
// Runs parallel to day_keys: index i must mean the same day in both, because begin uses one index
// for the field and its key.
constexpr int D::*days[] = {&D::day1, &D::day2, &D::day3, &D::day4, &D::day5};
constexpr const char* day_keys[] = {"day1", "day2", "day3", "day4", "day5"};

}  // namespace

bool is_next_day(int previous_day, int previous_month, int day, int month) {
    if (day - previous_day == 1) return true;
    // December to January gives 1 - 12 = -11, so the turn of the year needs its own case. From 31
    // January to 1 February the day difference is -30, the month difference is 1 and the day is 1,
    // which counts as the next day.
    const bool next_month = month - previous_month == 1 || (month == 1 && previous_month == 12);
    return next_month && day == 1;
}

void app_time_days_row::begin() {
    auto& s = settings();
    previous_day = s.get_int("previous_day");
    previous_month = s.get_int("previous_month");
    const engine::DateTime today = runtime().now();
    current_day = today.day;
    current_month = today.month;
    for (std::size_t i = 0; i < std::size(days); ++i) this->*days[i] = s.get_int(day_keys[i]);

    // A second start on the same day neither counts nor breaks the row.
    const bool same_day = current_day == previous_day && current_month == previous_month;
    if (!same_day) {
        if (!is_next_day(previous_day, previous_month, current_day, current_month)) {
            for (const char* key : day_keys) s.set_int(key, 0);
        } else {
            for (std::size_t i = 0; i < std::size(days); ++i) {
                // With day1 and day2 set, the loop passes over both, sets day3 and stops, so one
                // start fills at most one flag. Filling the last flag also sets the award; once
                // all five are set, the loop changes nothing.
                if (this->*days[i] != 0) continue;
                s.set_int(day_keys[i], 1);
                if (i + 1 == std::size(days)) s.set_int("5_day_stretch_award", 1);
                break;
            }
        }
    }
    // Stored on every path, also after a break, so that the next start is compared with this one.
    s.set_int("previous_day", current_day);
    s.set_int("previous_month", current_month);
}

}  // namespace speech
