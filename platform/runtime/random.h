// Seedable random numbers. Whole-number ranges exclude the top, fractional ranges include both ends.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : gen_(seed) {}
    void seed(std::uint32_t s) { gen_.seed(s); }

    int range(int lo, int hi);          // lo .. hi-1; lo when hi <= lo
    float range(float lo, float hi);    // lo .. hi, both included

private:
    std::mt19937 gen_;
};

}  // namespace engine
