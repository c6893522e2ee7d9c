/*
 * Adds the running clock to the total stored by earlier runs and saves the sum at a fixed
 * interval. The total is read once in begin and kept as a base, so each save overwrites the last
 * one instead of adding to it.
 */
#include "speech/app_time/app_stats.h"

#include "platform/settings.h"

namespace speech {

void app_stats::begin() {
    runtime().keep_alive(object());
    // The count includes this component, so a value above 1 means that another instance is already
    // alive; this one then goes before it can start a second timer.
    if (runtime().count_components<app_stats>() > 1) {
        runtime().destroy(object());
        return;
    }
    end_time_previous_int = settings().get_int("in_app_time");
    invoke_repeating([this] { update_time_in_app(); }, save_period, save_period);
}

void app_stats::update_time_in_app() {
    const int s = static_cast<int>(time().time);
    // With 100 stored at the start, the saves at 10 s and 20 s write 110 and 120. Adding to the
    // stored value each time would count the same seconds again.
    settings().set_int("in_app_time", end_time_previous_int + s);
    // The test is strict: at exactly 900 s nothing is set, and the flag follows at the next save.
    if (s > long_run_seconds) settings().set_int("app_session_time_award", 1);
}

}  // namespace speech
