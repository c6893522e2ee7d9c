// Time in the application, the day streak and the awards of the stats room.
#include <gtest/gtest.h>

#include "platform/sim/web_server.h"
#include "speech/app_time/app_stats.h"
#include "speech/app_time/app_time_days_row.h"
#include "speech/stats_room/app_data_stats.h"
#include "drive/driver.h"

namespace {

// One start of the application and what the settings must hold after it.
struct Start {
    int day, month;
    std::vector<int> days;   // day1 to day5 afterwards
    int award;               // 5_day_stretch_award afterwards
};

// Reads the keys day1 to day5 in order, so the result compares directly with Start::days.
std::vector<int> stored_days(drive::Driver& d) {
    std::vector<int> out;
    for (int i = 1; i <= 5; ++i) out.push_back(d.settings().get_int("day" + std::to_string(i)));
    return out;
}

// Each start is a new beginning of the component on that date, on one device.
void run_starts(const std::vector<Start>& starts) {
    // One Driver for the whole list: the settings carry the row of days from one start to the
    // next, while each call of run_starts begins anew.
    drive::Driver d;
    for (const Start& s : starts) {
        SCOPED_TRACE(std::to_string(s.day) + "." + std::to_string(s.month));
        // Must be set before the fixture loads, so that the component starts on this date. The
        // year stays 2024 even from December into January, so the expected rows rest on day and
        // month alone. The lambda copies s because it is kept beyond this statement.
        d.rt().set_date_source([s] { return engine::DateTime{2024, s.month, s.day, 9, 0, 0}; });
        auto& row = d.load_fixture<speech::app_time_days_row>("app_time_days_row");
        d.run_frames(1);
        EXPECT_EQ(stored_days(d), s.days);
        EXPECT_EQ(d.settings().get_int("5_day_stretch_award"), s.award);
        // Every start leaves its own date behind, also one that clears the row; the next start is
        // measured from it.
        EXPECT_EQ(d.settings().get_int("previous_day"), s.day);
        EXPECT_EQ(d.settings().get_int("previous_month"), s.month);
        // Removes the component so that the next round begins with a new one; the frame lets the
        // removal take effect.
        d.rt().destroy(row.object());
        d.run_frames(1);
    }
}

// The first start has no day before it and leaves the row empty, so the award takes six starts:
// 3.5. clears, 4.5. fills day1, and 8.5. fills day5 and earns it. A further day changes nothing.
// Skipping 10.5. clears the row on 11.5., but the award stays.
TEST(DayStreak, FiveConsecutiveDaysAfterAClearingEarnTheAward) {
    run_starts({
        {3, 5, {0, 0, 0, 0, 0}, 0},
        {4, 5, {1, 0, 0, 0, 0}, 0},
        {5, 5, {1, 1, 0, 0, 0}, 0},
        {6, 5, {1, 1, 1, 0, 0}, 0},
        {7, 5, {1, 1, 1, 1, 0}, 0},
        {8, 5, {1, 1, 1, 1, 1}, 1},
        {9, 5, {1, 1, 1, 1, 1}, 1},
        {11, 5, {0, 0, 0, 0, 0}, 1},
    });
}

// 31.1. to 1.2. and 31.12. to 1.1. count as neighbouring days. The second start on 1.2. adds no
// day, and 2.2. then continues with day3. In the second list 2.1. is missing, so 3.1. clears the
// row.
TEST(DayStreak, MonthEndsContinueTheRowAndASameDayStartLeavesItAsItIs) {
    run_starts({
        {30, 1, {0, 0, 0, 0, 0}, 0},
        {31, 1, {1, 0, 0, 0, 0}, 0},
        {1, 2, {1, 1, 0, 0, 0}, 0},
        {1, 2, {1, 1, 0, 0, 0}, 0},
        {2, 2, {1, 1, 1, 0, 0}, 0},
    });
    run_starts({
        {30, 12, {0, 0, 0, 0, 0}, 0},
        {31, 12, {1, 0, 0, 0, 0}, 0},
        {1, 1, {1, 1, 0, 0, 0}, 0},
        {3, 1, {0, 0, 0, 0, 0}, 0},
    });
}

TEST(TimeInApp, AddsTheRunsSecondsToTheStoredTotalEveryTenSeconds) {
    // A quarter of a second is exact in binary, so the summed frame times do not drift over the
    // long run.
    drive::Driver d(host::Options{.dt = 0.25f});
    d.settings().set_int("in_app_time", 1000);
    d.load_fixture<speech::app_stats>("app_stats");
    d.run_for(9.5f);
    EXPECT_EQ(d.settings().get_int("in_app_time"), 1000);
    d.run_for(1);
    EXPECT_EQ(d.settings().get_int("in_app_time"), 1010);
    // The total began at 1000, so 1900 is reached when this run has lasted 900 seconds. The award
    // goes by the run and not by the total, which was above 900 from the start.
    d.run_until([&] { return d.settings().get_int("in_app_time") == 1900; }, 900);
    EXPECT_FALSE(d.settings().has("app_session_time_award")) << "900 s is not yet a long run";
    d.run_for(10);
    EXPECT_EQ(d.settings().get_int("in_app_time"), 1910);
    EXPECT_EQ(d.settings().get_int("app_session_time_award"), 1);
}

TEST(TimeInApp, OneInstanceSurvivesSceneChanges) {
    drive::Driver d;
    d.load_fixture<speech::app_stats>("app_stats");
    d.run_frames(1);
    d.load("stats_room");
    // Loads the component again after the scene change, as a second beginning would; two frames
    // later just one instance may be left.
    d.load_fixture<speech::app_stats>("app_stats");
    d.run_frames(2);
    EXPECT_EQ(d.rt().count_components<speech::app_stats>(), 1);
}

// One award of the room: the setting that earns it, the first value that is enough, and the
// setting that records it, if there is one.
struct Award {
    const char* name;
    const char* counter;
    int earned_at;
    const char* stored;   // nullptr: none
};

constexpr Award awards[] = {
    {"marathoner_award", "app_session_time_award", 1, nullptr},
    {"epic_award", "in_app_time", 3600, "app_total_use_time_short_award"},
    {"linguist_award", "in_app_time", 10800, "app_total_use_time_long_award"},
    {"stats_surfer_award", "user_visits_to_statsRoom", 5, nullptr},
    {"pro_trainer_award", "app_time_in_coursesRoom", 6, nullptr},
    {"analyse_award", "num_analyse_sessions", 10, nullptr},
};

// An award shows in two ways, a white material and the tick texture on its _symbol child, and a
// disagreement between them is reported as a failure here. Call it only with the stats room
// loaded, since the objects are used without a null check.
bool earned(drive::Driver& d, const std::string& award) {
    engine::Object* o = d.rt().find(award);
    const bool white = o->get<engine::Renderer>()->material->color == engine::Color::white();
    const auto& tick = d.get<speech::app_data_stats>("app_data_stats")->tick_symbol;
    const bool ticked = o->child(award + "_symbol")->get<engine::Renderer>()->material->main_texture == tick;
    EXPECT_EQ(white, ticked);
    return white && ticked;
}

TEST(StatsRoomAwards, EachAwardShowsFromItsThresholdOn) {
    for (const Award& a : awards) {
        // The value just below the threshold and the threshold itself, each in a fresh
        // application. For stats_surfer_award these are 4 and 5, stored as 3 and 4 because loading
        // the room adds the visit.
        for (int value : {a.earned_at - 1, a.earned_at}) {
            SCOPED_TRACE(std::string(a.name) + " at " + std::to_string(value));
            drive::Driver d;
            // The answer has to be in place before the room loads; it is an empty list, so no
            // award can come from it.
            d.web().on_post("/resources/get_user_special_info", web::sim::Response::text(R"({"data":[]})"));
            // The room's own visit counts one.
            d.settings().set_int(a.counter, std::string(a.counter) == "user_visits_to_statsRoom" ? value - 1 : value);
            d.load("stats_room");
            d.press("awards_button");
            d.run_frames(2);
            EXPECT_TRUE(d.shown(a.name));
            const bool expect = value >= a.earned_at;
            EXPECT_EQ(earned(d, a.name), expect);
            if (a.stored) {
                EXPECT_EQ(d.settings().get_int(a.stored), expect ? 1 : 0);
            }
            // Awards on the same counter are left out, because 10800 seconds for linguist_award
            // also earn epic_award. The others must stay unearned; the single visit counted by
            // loading is below the five that stats_surfer_award needs.
            for (const Award& other : awards)
                if (std::string(other.counter) != a.counter) {
                    EXPECT_FALSE(earned(d, other.name)) << other.name;
                }
        }
    }
}

}  // namespace
