/*
 * Turns the platform's JSON replies into typed lists, trusting no field until its presence, type
 * and range are checked. Two small readers fetch one field each, two entry readers combine them
 * into a struct, and read_all() applies an entry reader to a whole array. A fault travels up as
 * nullopt and ends as one logged warning and an empty list, so callers never get a partly read
 * reply.
 */
#include "speech/stats_room/stats_replies.h"

#include <cmath>
#include <limits>
#include <optional>

namespace speech {
namespace {

using Tree = engine::Json::Tree;

std::optional<int> whole_number(const Tree& entry, const char* key) {
    const auto it = entry.find(key);
    // A number written with a fraction, such as 3.0, is not an integer to the JSON library and is
    // refused, as is the string "3".
    if (it == entry.end() || !it->is_number_integer()) return std::nullopt;
    const auto v = it->get<long long>();
    // Checked in the wider type before narrowing: 3000000000 exceeds the largest 32-bit int,
    // 2147483647, and gives nullopt instead of a changed value.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<std::string> text(const Tree& entry, const char* key) {
    const auto it = entry.find(key);
    // An empty string is accepted; only a missing key or another type is refused.
    if (it == entry.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<PastResult> past_result(const Tree& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto time = entry.find("total_time_in_app");
    // Unlike the four scores, the time may have a fraction, so any JSON number will do.
    if (time == entry.end() || !time->is_number()) return std::nullopt;
    const double seconds = time->get<double>();
    // Keeps the time within the range of int, although it is stored as a double.
    if (!std::isfinite(seconds) || std::abs(seconds) > std::numeric_limits<int>::max()) return std::nullopt;
    const auto eye = whole_number(entry, "eye_contact"), volume = whole_number(entry, "volume");
    const auto hesitation = whole_number(entry, "hesitation"), pace = whole_number(entry, "pace");
    if (!eye || !volume || !hesitation || !pace) return std::nullopt;
    return PastResult{seconds, *eye, *volume, *hesitation, *pace};
}

std::optional<Recording> recording(const Tree& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto id = whole_number(entry, "id");
    const auto link = text(entry, "link"), date = text(entry, "date"), label = text(entry, "label");
    // The list shows the date from its first eight digits.
    if (!id || !link || !date || !label || date->size() < 8) return std::nullopt;
    return Recording{*id, *link, *date, *label};
}

// Every element of `array` read by `read`, or nothing at all when one of them is faulty.
template <class T, class Read>
std::vector<T> read_all(const Tree& array, Read read, std::string_view what, engine::Log& log) {
    if (!array.is_array()) {
        log.warning(std::string(what) + ": the reply holds no list");
        return {};
    }
    // Exactly max_reply_entries is still accepted. The test comes before the loop, so an oversized
    // reply costs no per-entry work.
    if (array.size() > max_reply_entries) {
        log.warning(std::string(what) + ": the reply lists " + std::to_string(array.size()) + " entries, more than " +
                    std::to_string(max_reply_entries));
        return {};
    }
    std::vector<T> out;
    for (std::size_t i = 0; i < array.size(); ++i) {
        auto item = read(array[i]);
        if (!item) {
            log.warning(std::string(what) + ": entry " + std::to_string(i) + " is not as expected");
            // Drops the entries already read as well. If the second of three is faulty, the log
            // names entry 1, counting from zero, and the result is empty.
            return {};
        }
        out.push_back(std::move(*item));
    }
    return out;
}

}  // namespace

std::vector<PastResult> parse_past_results(std::string_view reply, engine::Log& log) {
    const engine::Json json = engine::Json::parse(reply, log);
    return read_all<PastResult>(json["data"].tree(), past_result, "Past results", log);
}

std::vector<Recording> parse_recordings(std::string_view reply, engine::Log& log) {
    const engine::Json json = engine::Json::parse(reply, log);
    return read_all<Recording>(json.tree(), recording, "Recordings list", log);
}

}  // namespace speech
