// The one rounding rule: halves go to the even neighbour; 0/0 (NaN) gives 0.
#pragma once

#include <cmath>

namespace engine {

inline int round_half_even(double x) {
    if (std::isnan(x)) return 0;
    const double r = std::nearbyint(x);  // default rounding mode is to nearest, ties to even
    return static_cast<int>(r);
}

}  // namespace engine
