// The past analysed speeches the stats room graphs: every entry read, or none at all; never more
// than a real history holds, and every number one the graphs can take.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/runtime/log.h"
#include "speech/stats_room/stats_replies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    engine::Log log;
    const auto results = speech::parse_past_results(reply, log);
    FUZZ_CHECK(results.size() <= speech::max_reply_entries);
    for (const auto& r : results)
        FUZZ_CHECK(std::isfinite(r.total_time_in_app) && std::abs(r.total_time_in_app) <= std::numeric_limits<int>::max());
    const auto doc = nlohmann::json::parse(reply, nullptr, false);
    const bool listed = doc.is_object() && doc.contains("data") && doc["data"].is_array();
    if (results.empty()) FUZZ_CHECK((listed && doc["data"].empty()) || !log.entries().empty());
    else FUZZ_CHECK(listed && results.size() == doc["data"].size());
    return 0;
}
