// Where the speaker looks during `rostrava speak`: spans of seconds since the speech started, each
// on one gaze box. A plan file has one span a line, "ENTER EXIT" (the central box) or
// "ENTER EXIT BOX" with BOX one of centre, left, right; blank lines and "#" lines are skipped.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace runner {

struct GazeSpan {
    double enter = 0, exit = 0;
    std::string box;   // the gaze box's object name
};

using GazePlan = std::vector<GazeSpan>;

// Throws std::invalid_argument naming the line: spans must be finite numbers, each ending after it
// begins and beginning no earlier than the previous one ended.
GazePlan parse_gaze_plan(std::string_view text);

// The central box for the whole of a speech of `seconds`.
GazePlan whole_speech_gaze(double seconds);

// The box the plan looks at `at` seconds into the speech, or nullopt for none.
std::optional<std::string> gazed_box(const GazePlan& plan, double at);

}  // namespace runner
