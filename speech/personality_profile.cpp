/*
 * Flattens a parsed profile into one list, first the children of each trait and then the needs;
 * the traits' own percentiles are left out.
 */
#include "speech/personality_profile.h"

namespace speech {

std::vector<ProfileScore> profile_scores(const engine::Json& profile) {
    std::vector<ProfileScore> scores;
    const engine::Json traits = profile["personality"];
    for (std::size_t t = 0; t < traits.size(); ++t) {
        const engine::Json facets = traits[t]["children"];
        for (std::size_t f = 0; f < facets.size(); ++f)
            scores.push_back({facets[f]["name"].as_string(), false, facets[f]["percentile"].as_double()});
    }
    // The need flag keeps a need apart from a facet of the same name.
    const engine::Json needs = profile["needs"];
    for (std::size_t n = 0; n < needs.size(); ++n)
        scores.push_back({needs[n]["name"].as_string(), true, needs[n]["percentile"].as_double()});
    return scores;
}

}  // namespace speech
