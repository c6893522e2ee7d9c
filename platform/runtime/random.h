// Seedable random numbers. Whole-number ranges exclude the top, fractional ranges include both ends.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : gen_(seed) {}
    void seed(std::uint32_t s) { gen_.seed(s); }

    int range(int lo, int hi);          // lo .. hi-1; lo when hi <= lo
    float range(float lo, float hi);    // lo .. hi, both included

    // Values the next draws of each kind return, in order, before the generator is asked again,
    // so that a test can choose what a component draws. A queued value outside the range drawn
    // from is a fault of the test: the draw throws std::out_of_range.
    void queue(std::initializer_list<int> draws) { ints_.insert(ints_.end(), draws); }
    void queue(std::initializer_list<float> draws) { floats_.insert(floats_.end(), draws); }
    std::size_t queued() const { return ints_.size() + floats_.size(); }

private:
    std::mt19937 gen_;
    std::deque<int> ints_;
    std::deque<float> floats_;
};

}  // namespace engine
