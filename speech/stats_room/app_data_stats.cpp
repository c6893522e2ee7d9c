/*
 * Switches the stats room between its tabs and metric pages by walking tables of member pointers,
 * so one loop can serve many scene objects. On entry the user's history is requested, and the
 * reply decides between the progress tab and the message for no sessions. Opening a tab hides the
 * other groups, shows its own and recolours the buttons; the current choice is kept nowhere but in
 * that visibility and those colours. The progress tab leaves fetching and drawing its graph to
 * LineGraphManager.
 */
#include "speech/stats_room/app_data_stats.h"

#include "platform/config.h"
#include "platform/settings.h"
#include "platform/web.h"

namespace speech {
namespace {

using S = app_data_stats;
using ObjectField = engine::Ref<engine::Object> S::*;
using ButtonField = engine::Ref<engine::Button> S::*;

// select_tab() resets just these, so a tab button missing here would keep its selected colour.
constexpr ButtonField tab_buttons[] = {&S::progress_button, &S::awards_button, &S::voice_button, &S::pres_button,
                                       &S::notes_button};

// What every tab but the progress tab hides before it shows its own group.
constexpr ObjectField tab_hides[] = {&S::no_sessions_text, &S::progress_group,     &S::time_in_vr,
                                     &S::voice_recording,  &S::video_play_display, &S::notes_group,
                                     &S::pres_slides,      &S::analysis_desc,      &S::awards_group};

// One metric's button with the graph and description that are shown together with it.
struct MetricRow {
    ButtonField button;
    ObjectField graph, description;
};

// The row's position is the metric number given to show_metric(), and the order matches the graphs
// of LineGraphManager, where 0 is eye contact too.
constexpr MetricRow metric_rows[] = {
    {&S::eye_contact_btn, &S::eye_contact_progress, &S::eye_contact_desc},
    {&S::volume_btn, &S::volume_progress, &S::volume_desc},
    {&S::hesitation_btn, &S::hesitation_progress, &S::hesitation_desc},
    {&S::pace_btn, &S::pace_progress, &S::pace_desc},
};

}  // namespace

void app_data_stats::begin() {
    // Must be read before history_check() starts, which posts it.
    user_email = settings().get_string("user_email");
    start(history_check());
    // The awards table reads this counter, and its award needs more than 4 visits.
    settings().set_int("user_visits_to_statsRoom", settings().get_int("user_visits_to_statsRoom") + 1);
    eye_contact_btn->colors.normal = selected_colour;
    progress_button->colors.normal = selected_colour;
}

engine::Routine app_data_stats::history_check() {
    web::Request r = service<web::Client>().post(config().learning_platform_host + "/resources/get_user_special_info",
                                                 {{"user_email", user_email}});
    co_await r;
    if (r.failed()) log().warning(r.error());
    else results_user_data = r.text();
    co_await engine::next_frame();
    // A failed request and an empty history end the same way, with the message for no sessions.
    if (r.succeeded() && !parse_past_results(results_user_data, log()).empty()) {
        no_sessions_text->set_active(false);
        analysis_desc->set_active(true);
        show_progress();
        co_return;
    }
    no_sessions_text->set_active(true);
    progress_group->set_active(false);
    analysis_desc->set_active(false);
}

void app_data_stats::select_tab(ButtonField button) {
    // Clears all five first, so the previous tab need not be known.
    for (ButtonField b : tab_buttons) (this->*b)->colors.normal = unselected_colour;
    (this->*button)->colors.normal = selected_colour;
}

void app_data_stats::open_tab(ObjectField group, ButtonField button) {
    // Hiding must come first: the group to show is itself in tab_hides and would otherwise vanish
    // again.
    for (ObjectField o : tab_hides) (this->*o)->set_active(false);
    (this->*group)->set_active(true);
    select_tab(button);
}

void app_data_stats::show_progress() {
    // Does not go through open_tab(), which would hide time_in_vr and analysis_desc, both needed
    // here.
    for (ObjectField o : {&S::awards_group, &S::notes_group, &S::voice_recording, &S::video_play_display, &S::pres_slides})
        (this->*o)->set_active(false);
    for (ObjectField o : {&S::progress_group, &S::time_in_vr, &S::analysis_desc}) (this->*o)->set_active(true);
    // The tab opens on metric 0, whichever one was shown before.
    for (std::size_t m = 0; m < std::size(metric_rows); ++m) {
        (this->*metric_rows[m].graph)->set_active(m == 0);
        (this->*metric_rows[m].description)->set_active(m == 0);
    }
    select_tab(&S::progress_button);
    // Asks for the history again on each opening, so the graph includes sessions added since.
    LineGraphManager->get_user_data_server(0);
}

void app_data_stats::show_awards() { open_tab(&S::awards_group, &S::awards_button); }

void app_data_stats::show_notes() { open_tab(&S::notes_group, &S::notes_button); }

void app_data_stats::show_presentations() {
    open_tab(&S::pres_slides, &S::pres_button);
    for (auto& deck : pres) deck->colors.normal = unselected_colour;
    const int chosen = settings().get_int("presentation_num");
    // A stored number outside 0 to 4 leaves all the decks unselected.
    if (chosen >= 0 && chosen < static_cast<int>(pres.size())) pres[static_cast<std::size_t>(chosen)]->colors.normal = selected_colour;
}

void app_data_stats::show_metric(int metric) {
    for (std::size_t m = 0; m < std::size(metric_rows); ++m) {
        // Exactly one row is on for 0 to 3; with another number all are switched off.
        const bool on = static_cast<int>(m) == metric;
        (this->*metric_rows[m].graph)->set_active(on);
        (this->*metric_rows[m].description)->set_active(on);
        (this->*metric_rows[m].button)->colors.normal = on ? selected_colour : unselected_colour;
    }
}

}  // namespace speech
