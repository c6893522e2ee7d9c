// The learning platform's usage totals of one user, as "/resources/get_user_info/2" answers them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "app/usage/room_table.h"

namespace engine {
class Log;
}

namespace usage {

struct UsageTotals {
    int sessions = 0;
    float seconds = 0;
    std::array<int, num_rooms> room_entries{};
    std::array<int, num_rooms> room_seconds{};
};

// Missing keys and elements read as 0. A reply that is no JSON object gives nothing: taking it
// as zero totals would make the next uploads overwrite the user's history with this run alone.
std::optional<UsageTotals> parse_usage_totals(std::string_view reply, engine::Log& log);

}  // namespace usage
