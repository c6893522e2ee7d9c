// The usage tracker: one instance for the whole run. For the stored identity it fetches the
// learning platform's usage totals, counts visits and seconds per known room, and posts the
// running totals every few seconds; on request it posts speech, quiz and scenario results.
#pragma once

#include <array>
#include <string>

#include "app/usage/room_table.h"
#include "platform/scene.h"
#include "platform/usage_tracker.h"

namespace usage {

class app_analysis : public engine::Component, public engine::UsageTracker {
public:
    static constexpr int num_rooms = usage::num_rooms;

    engine::Ref<engine::Object> app_anaysis_obj;   // set in the scene

    std::array<std::string, num_rooms> room_names;
    std::array<int, num_rooms> room_counter{};
    std::array<float, num_rooms> total_time_in_rooms{};
    std::array<float, num_rooms> total_time_in_rooms_store{};
    std::array<int, num_rooms + 2> user_room_entries_db{};
    std::array<int, num_rooms + 2> user_room_time_db{};
    int total_app_entries = 0;
    float total_app_time = 0;
    int total_app_time_new = 0;
    float app_session_time = 0;
    int scene_trig = 0;
    int room_num_name = 0;
    std::string user_email;
    int quiz_score = 0;
    float send_interval = 5;

    std::string url_get_user_info, url_update_user_info, url_user_special_info, url_quiz_results,
        url_completed_scenario;

    const std::string normal = "normal", special = "special", quiz_results = "quiz_results",
                      completed_scenario = "completed_scenario";

    void wake() override;
    void begin() override;
    void frame() override;

    void initialise_user_info();
    void send_data_server();
    void trigger_user_analysis() override;
    void send_quiz_results(int quiz_percentage) override;
    void send_completed_scenario() override;

private:
    engine::Routine get_user_info_fn();
    engine::Routine send_info_database(std::string type);
    bool identity_stored() const;
    void time_rooms();
    void close_stay(int room);

    // Uploads carry running totals, so none goes out before the platform's totals of the
    // identity being sent are known; until then each tick asks for them again.
    std::string totals_email_;
    engine::RoutineHandle totals_fetch_;
};

}  // namespace usage
