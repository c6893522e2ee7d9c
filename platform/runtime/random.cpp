/*
 * Draws numbers from a seeded generator, unless values have been queued, which are handed out
 * first and checked against the range asked for.
 */
#include "platform/runtime/random.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

template <class T>
T take_queued(std::deque<T>& queue, T lo, T hi, bool top_included) {
    const T v = queue.front();
    // Removed before the check, so a value that does not fit is used up even though the draw
    // throws.
    queue.pop_front();
    const bool fits = v >= lo && (top_included ? v <= hi : v < hi);
    if (!fits)
        throw std::out_of_range("a queued random draw of " + std::to_string(v) + " lies outside the range " +
                                std::to_string(lo) + " to " + std::to_string(hi));
    return v;
}

}  // namespace

int Random::range(int lo, int hi) {
    // An empty range takes neither a queued value nor a generator step.
    if (hi <= lo) return lo;
    if (!ints_.empty()) return take_queued(ints_, lo, hi, false);
    const auto span = static_cast<std::uint32_t>(hi - lo);
    return lo + static_cast<int>(gen_() % span);
}

float Random::range(float lo, float hi) {
    if (!floats_.empty()) return take_queued(floats_, lo, hi, true);
    // Dividing by the generator's maximum lets unit reach exactly 1, which is what includes hi.
    const double unit = static_cast<double>(gen_()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(lo + (static_cast<double>(hi) - lo) * unit);
}

}  // namespace engine
