/*
 * Bands come from a table of ranges open below and closed above, so a level exactly on an edge
 * belongs to the lower band. For the shares, quiet and medium are rounded and loud takes the rest,
 * so the three add up to 100 whenever a block was counted.
 */
#include "speech/loudness.h"

#include <limits>

#include "platform/rounding.h"

namespace speech {
namespace {

struct BandRow {
    double above, up_to;
    LoudnessBand band;
};

constexpr BandRow band_rows[] = {
    {0.05, 0.08, LoudnessBand::quiet},
    {0.08, 0.4, LoudnessBand::medium},
    {0.4, std::numeric_limits<double>::infinity(), LoudnessBand::loud},
};

// A share in single precision, as the stored volume result has always been computed.
int share(int blocks, int total) {
    if (blocks <= 0) return 0;
    return engine::round_half_even(static_cast<float>(blocks) / static_cast<float>(total) * 100.0f);
}

}  // namespace

LoudnessBand loudness_band(float peak) {
    const double level = peak;
    for (const BandRow& row : band_rows)
        if (level > row.above && level <= row.up_to) return row.band;
    // Reached by levels of 0.05 and below.
    return LoudnessBand::uncounted;
}

LoudnessShares loudness_shares(int quiet_blocks, int medium_blocks, int loud_blocks) {
    const int total = quiet_blocks + medium_blocks + loud_blocks;
    if (total <= 0) return {};
    LoudnessShares s;
    s.quiet = share(quiet_blocks, total);
    s.medium = share(medium_blocks, total);
    // With one block in each band, quiet and medium round to 33 and loud becomes 34.
    s.loud = 100 - s.quiet - s.medium;
    return s;
}

}  // namespace speech
