// Loudness of the captured blocks: the band a block's peak level falls in, and the shares of
// the quiet, medium and loud blocks of a speech.
#pragma once

namespace speech {

enum class LoudnessBand { uncounted, quiet, medium, loud };

// The edges are compared after widening the peak to double, so the float nearest to an edge
// falls on the side it really lies on (0.05f is quiet, 0.08f is quiet, 0.4f is loud).
LoudnessBand loudness_band(float peak);

struct LoudnessShares {
    int quiet = 0, medium = 0, loud = 0;   // whole percentages
};

// A speech with no counted block has no loud share either: all three read 0.
LoudnessShares loudness_shares(int quiet_blocks, int medium_blocks, int loud_blocks);

}  // namespace speech
