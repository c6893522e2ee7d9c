/*
 * Measures time spent in the app and in each known room, and reports to the learning platform at
 * intervals. Earlier totals are fetched first; send_data_server holds back until totals_email_
 * matches the current user, so a periodic report builds on that user's own figures. frame feeds
 * the measuring through time_rooms, where scene_trig is 0 while no stay is open and room_num_name
 * is the room last entered. close_stay moves a finished stay into the stored sum.
 */
#include "app/usage/app_analysis.h"

#include <algorithm>
#include <charconv>

#include "app/usage/usage_totals.h"
#include "platform/config.h"
#include "platform/settings.h"
#include "platform/web.h"

namespace usage {
namespace {

// Gives the shortest text that reads back as the same float, so 0.1f becomes 0.1 and not 0.100000.
std::string shortest(float v) {
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

}  // namespace

void app_analysis::wake() {
    if (runtime().count_components<app_analysis>() > 1) runtime().destroy(object());
    runtime().keep_alive(*app_anaysis_obj);
    // A duplicate marked for destruction stops here and adds no scene listener.
    if (object().marked_for_destroy()) return;

    const std::string& host = config().learning_platform_host;
    url_get_user_info = host + "/resources/get_user_info/2";
    url_update_user_info = host + "/resources/update_user_info";
    url_user_special_info = host + "/resources/update_user_special_info";
    url_quiz_results = host + "/resources/quiz_results";
    url_completed_scenario = host + "/resources/complete_scenario";

    // Loading the room being timed again directly after itself restarts the scene clock without a
    // scene change the per-frame timing could see; the earlier stay is kept here.
    scenes().on_loaded(*this, [this](const std::string& name, engine::LoadMode mode) {
        if (mode == engine::LoadMode::single && scene_trig != 0 && name == room_names[room_num_name])
            close_stay(room_num_name);
    });
}

void app_analysis::begin() { initialise_user_info(); }

bool app_analysis::identity_stored() const { return settings().has("user_email") && !user_email.empty(); }

void app_analysis::initialise_user_info() {
    user_email = settings().get_string("user_email");
    if (!identity_stored()) return;
    totals_fetch_ = start(get_user_info_fn());
    std::copy(room_table.begin(), room_table.end(), room_names.begin());
    // A repeated call fetches the totals again but must not add a second timer.
    if (!is_invoking()) invoke_repeating([this] { send_data_server(); }, 5, send_interval);
}

engine::Routine app_analysis::get_user_info_fn() {
    const std::string email = user_email;
    log().info("Getting user data of: " + email);
    const web::Request reply = service<web::Client>().post(url_get_user_info, {{"user_email", email}});
    co_await reply;
    if (reply.failed()) {
        log().warning(reply.error());
        co_return;
    }
    if (email != user_email) co_return;   // the identity changed while the totals were on their way
    const auto totals = parse_usage_totals(reply.text(), log());
    if (!totals) co_return;
    total_app_entries = totals->sessions;
    total_app_time = totals->seconds;
    log().info("Total app sessions: " + std::to_string(total_app_entries));
    log().info("Total app time: " + shortest(total_app_time) + "s");
    std::copy(totals->room_entries.begin(), totals->room_entries.end(), user_room_entries_db.begin());
    std::copy(totals->room_seconds.begin(), totals->room_seconds.end(), user_room_time_db.begin());
    total_app_entries += 1;
    // Set last, after the totals are in place, because this is what lets send_data_server report.
    totals_email_ = email;
}

void app_analysis::frame() {
    if (!identity_stored()) return;
    time_rooms();
    app_session_time = time().time;
}

void app_analysis::time_rooms() {
    const std::string& active = scenes().active_name();
    for (int i = 0; i < num_rooms; ++i) {
        if (room_names[i] != active) continue;
        // Assigned, not added, since the scene clock already holds the whole stay.
        total_time_in_rooms[i] = time().since_scene_load;
        if (scene_trig == 0) {
            scene_trig = i + 1;
            ++room_counter[i];
            room_num_name = i;
        }
    }
    // On a direct change from room A to room B, this frame closes A and the next one counts the
    // entry into B. Outside the rooms it runs each frame, adding 0 after the first time.
    if (active != room_names[room_num_name]) {
        scene_trig = 0;
        close_stay(room_num_name);
    }
}

void app_analysis::close_stay(int room) {
    total_time_in_rooms_store[room] += total_time_in_rooms[room];
    total_time_in_rooms[room] = 0;
}

void app_analysis::send_data_server() {
    if (!identity_stored()) return;
    user_email = settings().get_string("user_email");
    if (totals_email_ != user_email) {
        if (!totals_fetch_.running()) totals_fetch_ = start(get_user_info_fn());
        return;
    }
    // Recomputed from the fetched total, so repeated reports do not count the session twice. Each
    // part is cut to whole seconds first: 100.7 and 20.6 give 120.
    total_app_time_new = static_cast<int>(total_app_time) + static_cast<int>(app_session_time);
    start(send_info_database(normal));
}

void app_analysis::trigger_user_analysis() { start(send_info_database(special)); }

// The score goes into quiz_score because the send is told only the kind of report.
void app_analysis::send_quiz_results(int quiz_percentage) {
    quiz_score = quiz_percentage;
    start(send_info_database(quiz_results));
}

void app_analysis::send_completed_scenario() { start(send_info_database(completed_scenario)); }

}  // namespace usage
