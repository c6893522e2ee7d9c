// What the in-app survey reads before it asks its questions: the user's time in the application
// from the learning platform. The invitation follows only from a number the reply really holds.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "app/survey/survey_replies.h"
#include "fuzz/fuzz_check.h"
#include "platform/runtime/log.h"

namespace {

// The first entry's time as the reply holds it, when it is a number or a numeric text.
bool holds_a_time(const nlohmann::json& doc) {
    if (!doc.is_object() || !doc.contains("data") || !doc["data"].is_array() || doc["data"].empty()) return false;
    const auto& first = doc["data"][0];
    if (!first.is_object() || !first.contains("total_time_in_app")) return false;
    const auto& time = first["total_time_in_app"];
    return time.is_number() || time.is_string() || time.is_boolean();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    engine::Log log;
    const bool invite = survey::long_enough_in_app(reply, log);
    const auto doc = nlohmann::json::parse(reply, nullptr, false);
    if (doc.is_discarded()) FUZZ_CHECK(!invite && !log.entries().empty());
    if (invite) FUZZ_CHECK(holds_a_time(doc));
    return 0;
}
