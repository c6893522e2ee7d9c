// The awards tab: six awards drawn from stored counters every frame while the room is open.
#include "platform/settings.h"
#include "speech/stats_room/app_data_stats.h"

namespace speech {
namespace {

using S = app_data_stats;

struct Award {
    engine::Ref<engine::Object> S::*award;
    engine::Ref<engine::Object> S::*symbol;
    const char* counter;
    int above;                 // earned when the counter is greater than this
    const char* also_stored;   // a flag stored while it is earned; nullptr for none
};

constexpr Award awards[] = {
    {&S::marathoner_award, &S::marathoner_award_symbol, "app_session_time_award", 0, nullptr},
    {&S::epic_award, &S::epic_award_symbol, "in_app_time", 3599, "app_total_use_time_short_award"},
    {&S::linguist_award, &S::linguist_award_symbol, "in_app_time", 10799, "app_total_use_time_long_award"},
    {&S::stats_surfer_award, &S::stats_surfer_award_symbol, "user_visits_to_statsRoom", 4, nullptr},
    {&S::pro_trainer_award, &S::pro_trainer_award_symbol, "app_time_in_coursesRoom", 5, nullptr},
    {&S::analyse_award, &S::analyse_award_symbol, "num_analyse_sessions", 9, nullptr},
};

void show_earned(engine::Object& award, engine::Object& symbol, const std::shared_ptr<const engine::Texture>& tick) {
    if (auto* r = award.get<engine::Renderer>()) r->material->color = engine::Color::white();
    if (auto* r = symbol.get<engine::Renderer>()) r->material->main_texture = tick;
}

}  // namespace

void app_data_stats::frame() { check_awards(); }

void app_data_stats::check_awards() {
    app_total_use_time = static_cast<float>(settings().get_int("in_app_time"));
    for (const Award& a : awards) {
        if (settings().get_int(a.counter) <= a.above) continue;
        show_earned(*(this->*a.award), *(this->*a.symbol), tick_symbol);
        if (a.also_stored) settings().set_int(a.also_stored, 1);
    }
}

}  // namespace speech
