#include "platform/runtime/random.h"

namespace engine {

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    const auto span = static_cast<std::uint32_t>(hi - lo);
    return lo + static_cast<int>(gen_() % span);
}

float Random::range(float lo, float hi) {
    const double unit = static_cast<double>(gen_()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(lo + (static_cast<double>(hi) - lo) * unit);
}

}  // namespace engine
