// What the survey reads from the learning platform before it invites a user: the time spent in
// the application, from the first entry of a "/resources/get_user_special_info" reply.
#pragma once

#include <string_view>

namespace engine {
class Log;
}

namespace survey {

// Users who have spent no longer than this in the application are not asked.
inline constexpr int invitation_after_seconds = 1500;

// Whether the reply says the user has spent longer than that; a reply that is not JSON or lacks
// the entry says no (a malformed one is logged).
bool long_enough_in_app(std::string_view user_info_reply, engine::Log& log);

}  // namespace survey
