#include "speech/personality_lines.h"

#include <cmath>
#include <cstdio>

namespace speech {

// Rounded to two decimals first, then scaled; fifteen significant digits hide the binary
// remainder of the scaling (0.57 x 100 prints as 57).
std::string personality_line(std::string_view prefix, double percentile) {
    const double two_decimals = std::nearbyint(percentile * 100.0) / 100.0;
    char number[32];
    std::snprintf(number, sizeof number, "%.15g", two_decimals * 100.0);
    return std::string(prefix) + number + "%";
}

}  // namespace speech
