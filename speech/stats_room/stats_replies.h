// The learning platform's replies that the stats room reads: past analysed speeches and the
// user's recordings. A reply that is not what is expected (not JSON, other types, an array
// too long to be a real history) is logged and reads as empty.
#pragma once

#include <string_view>
#include <vector>

#include "platform/json.h"
#include "platform/scene.h"

namespace speech {

// More entries than any user's history holds: a reply beyond this is taken as faulty.
inline constexpr std::size_t max_reply_entries = 1000;

struct PastResult {
    double total_time_in_app = 0;
    int eye_contact = 0, volume = 0, hesitation = 0, pace = 0;
};

struct Recording {
    int id = 0;
    std::string link, date, label;
};

// The "data" array of a "/resources/get_user_special_info" reply.
std::vector<PastResult> parse_past_results(std::string_view reply, engine::Log& log);
// The array of a "/resources/download_voice_recording" reply.
std::vector<Recording> parse_recordings(std::string_view reply, engine::Log& log);

}  // namespace speech
