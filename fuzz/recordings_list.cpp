// The user's recordings the stats room lists: every entry read, or none at all; each with the
// eight date digits the list shows.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/runtime/log.h"
#include "speech/stats_room/stats_replies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    engine::Log log;
    const auto recordings = speech::parse_recordings(reply, log);
    FUZZ_CHECK(recordings.size() <= speech::max_reply_entries);
    for (const auto& r : recordings) FUZZ_CHECK(r.date.size() >= 8);
    const auto doc = nlohmann::json::parse(reply, nullptr, false);
    if (recordings.empty()) FUZZ_CHECK((doc.is_array() && doc.empty()) || !log.entries().empty());
    else FUZZ_CHECK(doc.is_array() && recordings.size() == doc.size());
    return 0;
}
