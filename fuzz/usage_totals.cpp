// The learning platform's usage totals: a reply that is no JSON object gives nothing (so the next
// uploads cannot overwrite a history with zeros); one that is, gives the totals it holds.
#include <cstdint>
#include <limits>
#include <string_view>

#include "app/usage/usage_totals.h"
#include "fuzz/fuzz_check.h"
#include "platform/json.h"
#include "platform/runtime/log.h"

namespace {

// A whole number the reply holds within the int range, as it must then read.
void reads_as(const nlohmann::ordered_json& v, int got) {
    if (v.is_number_integer() && v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
        v.get<std::int64_t>() <= std::numeric_limits<int>::max())
        FUZZ_CHECK(got == v.get<int>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    engine::Log log;
    const auto totals = usage::parse_usage_totals(reply, log);
    const auto doc = nlohmann::ordered_json::parse(reply, nullptr, false);
    FUZZ_CHECK(totals.has_value() == doc.is_object());
    if (!totals) {
        FUZZ_CHECK(!log.entries().empty());
        return 0;
    }
    if (doc.contains("total_app_sessions")) reads_as(doc["total_app_sessions"], totals->sessions);
    else FUZZ_CHECK(totals->sessions == 0);
    const auto rooms = doc.find("room_data");
    for (std::size_t i = 0; i < totals->room_entries.size(); ++i) {
        const bool listed = rooms != doc.end() && rooms->is_array() && i < rooms->size() && (*rooms)[i].is_object();
        if (listed && (*rooms)[i].contains("entries")) reads_as((*rooms)[i]["entries"], totals->room_entries[i]);
        if (!listed) FUZZ_CHECK(totals->room_entries[i] == 0 && totals->room_seconds[i] == 0);
    }
    return 0;
}
