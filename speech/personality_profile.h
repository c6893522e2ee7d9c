// What a personality profile answer holds for the result lines: the facets of every trait and
// the needs, each with its percentile, in the answer's order.
#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

namespace speech {

struct ProfileScore {
    std::string name;
    bool need;   // among the needs, not the trait facets
    double percentile;
};

// Entries the answer lacks or holds as other kinds read as empty names and zero percentiles.
std::vector<ProfileScore> profile_scores(const engine::Json& profile);

}  // namespace speech
