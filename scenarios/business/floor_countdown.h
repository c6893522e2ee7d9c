// The floor display of a lift: one floor a second from the top floor down.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

namespace business {

// The floor shown `seconds` into a ride from `floors`. At the last instant of the display's
// window (`floors` + 1 s) the count would read -1; a lift has no floor below the ground.
inline std::string floor_shown(int floors, float seconds) {
    return std::to_string(std::max(0, floors - static_cast<int>(std::floor(seconds))));
}

// The display counts while at most `floors` + 1 s have passed.
inline bool floor_counting(int floors, float seconds) { return seconds <= static_cast<float>(floors + 1); }

}  // namespace business
