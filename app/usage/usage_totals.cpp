/*
 * Turns the JSON reply with a user's usage history into a UsageTotals, checking only that the
 * reply is an object.
 */
#include "app/usage/usage_totals.h"

#include "platform/json.h"
#include "platform/scene.h"

namespace usage {

std::optional<UsageTotals> parse_usage_totals(std::string_view reply, engine::Log& log) {
    const engine::Json doc = engine::Json::parse(reply, log);
    if (!doc.is_object()) {
        log.warning("The usage totals reply holds no totals");
        return std::nullopt;
    }
    UsageTotals t;
    t.sessions = doc["total_app_sessions"].as_int();
    t.seconds = doc["total_app_time"].as_float();
    const engine::Json rooms = doc["room_data"];
    // The array's size sets the bound, not the reply's, so elements of `room_data` beyond
    // num_rooms are ignored.
    for (std::size_t i = 0; i < t.room_entries.size(); ++i) {
        t.room_entries[i] = rooms[i]["entries"].as_int();
        t.room_seconds[i] = rooms[i]["time"].as_int();
    }
    return t;
}

}  // namespace usage
