// The fifteen result lines of the personality analysis: which facet or need each shows and the
// label it is shown under.
#pragma once

#include <string>
#include <string_view>

namespace speech {

struct PersonalityLine {
    std::string_view name;     // the facet's or need's name in the profile
    std::string_view prefix;   // what the line starts with
    bool need;                 // looked up among the needs, not the trait facets
};

// "[A] Trust: 57%" for 0.567.
std::string personality_line(std::string_view prefix, double percentile);

}  // namespace speech
