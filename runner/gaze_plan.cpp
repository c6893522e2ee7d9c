/*
 * Turns the text of a gaze plan into spans and tells which box is looked at a given moment.
 * parse_gaze_plan stops at the first bad line through bad_line, so a plan it returns is in time
 * order without overlaps. gazed_box is then asked with the time since the speech began.
 */
#include "runner/gaze_plan.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace runner {
namespace {

struct BoxName {
    std::string_view word, object;
};

// The central box must stay first, because whole_speech_gaze takes it by position.
constexpr BoxName boxes[] = {
    {"centre", "eye_contact_quad"},
    {"left", "eye_contact_left_box"},
    {"right", "eye_contact_right_box"},
};

std::optional<double> seconds(const std::string& word) {
    double v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // The whole word must be a number: "3s" leaves an "s" unread and is refused, and so is "inf",
    // which from_chars itself accepts.
    if (ec != std::errc{} || end != word.data() + word.size() || !std::isfinite(v) || v < 0) return std::nullopt;
    return v;
}

std::optional<std::string> box_object(std::string_view word) {
    for (const BoxName& b : boxes)
        if (b.word == word) return std::string(b.object);
    return std::nullopt;
}

[[noreturn]] void bad_line(int number, const std::string& why) {
    throw std::invalid_argument("line " + std::to_string(number) + ": " + why);
}

}  // namespace

GazePlan parse_gaze_plan(std::string_view text) {
    GazePlan plan;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty() || w[0].starts_with('#')) continue;
        if (w.size() < 2 || w.size() > 3) bad_line(number, "expected ENTER EXIT [centre|left|right]");
        const auto enter = seconds(w[0]), exit = seconds(w[1]);
        if (!enter || !exit) bad_line(number, "times are seconds since the speech started");
        if (*exit <= *enter) bad_line(number, "the gaze must leave after it enters");
        // Touching spans pass: after "0 2" a line "2 5" is accepted, while "1.5 5" is not.
        if (!plan.empty() && *enter < plan.back().exit) bad_line(number, "spans must follow one another");
        const auto box = box_object(w.size() == 3 ? w[2] : "centre");
        // Reading w[2] is in range here, since the default "centre" is in the table and only a
        // third word can fail.
        if (!box) bad_line(number, "the box is centre, left or right, not \"" + w[2] + "\"");
        plan.push_back({*enter, *exit, *box});
    }
    return plan;
}

GazePlan whole_speech_gaze(double seconds) { return {{0, seconds, std::string(boxes[0].object)}}; }

std::optional<std::string> gazed_box(const GazePlan& plan, double at) {
    // The end is exclusive, so with spans 0 to 2 and 2 to 5 the time 2 belongs to the second.
    for (const GazeSpan& span : plan)
        if (at >= span.enter && at < span.exit) return span.box;
    return std::nullopt;
}

}  // namespace runner
