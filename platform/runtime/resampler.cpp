#include "platform/audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace engine {
namespace {

// Zero crossings of the filter on each side of the interpolated point.
constexpr int half_taps = 16;

double sinc(double x) { return x == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x); }

// Blackman window over [-half_width, half_width].
double window(double x, double half_width) {
    const double t = (x / half_width + 1) / 2;
    if (t <= 0 || t >= 1) return 0;
    return 0.42 - 0.5 * std::cos(2 * std::numbers::pi * t) + 0.08 * std::cos(4 * std::numbers::pi * t);
}

}  // namespace

Resampler::Resampler(int from_rate, int to_rate) {
    if (from_rate <= 0 || to_rate <= 0) throw std::invalid_argument("sample rates must be positive");
    const int g = std::gcd(from_rate, to_rate);
    from_ = from_rate / g;
    to_ = to_rate / g;
    const double cutoff = std::min(1.0, static_cast<double>(to_rate) / from_rate);
    reach_ = static_cast<long>(std::ceil(half_taps / cutoff));
    // One kernel per fractional offset: output frame j lies at input frame j * from_ / to_.
    kernels_.resize(static_cast<std::size_t>(to_) * static_cast<std::size_t>(2 * reach_));
    for (int phase = 0; phase < to_; ++phase) {
        const double frac = static_cast<double>(phase) / to_;
        for (long k = -reach_ + 1; k <= reach_; ++k) {
            const double x = static_cast<double>(k) - frac;
            kernels_[static_cast<std::size_t>(phase * 2 * reach_ + k + reach_ - 1)] =
                static_cast<float>(cutoff * sinc(cutoff * x) * window(x, static_cast<double>(reach_)));
        }
    }
    // Silence before the first frame, so the first output frame lines up with it.
    history_.assign(static_cast<std::size_t>(reach_), 0.0f);
    base_ = -reach_;
}

void Resampler::push(std::span<const float> in, std::vector<float>& out) {
    history_.insert(history_.end(), in.begin(), in.end());
    in_total_ += static_cast<long>(in.size());
    emit(out, in_total_ - reach_ - 1, std::numeric_limits<long>::max());
}

void Resampler::finish(std::vector<float>& out) {
    history_.insert(history_.end(), static_cast<std::size_t>(reach_ + 1), 0.0f);
    // As many frames as the input lasts, at the new rate.
    const long expected = (in_total_ * to_ + from_ - 1) / from_;
    emit(out, in_total_, expected);
}

void Resampler::emit(std::vector<float>& out, long last_centre, long max_total) {
    const auto taps = static_cast<std::size_t>(2 * reach_);
    while (out_total_ < max_total) {
        const long centre = out_total_ * from_ / to_;
        if (centre > last_centre) break;
        const auto phase = static_cast<std::size_t>(out_total_ * from_ % to_);
        const float* kernel = &kernels_[phase * taps];
        const float* in = &history_[static_cast<std::size_t>(centre - reach_ + 1 - base_)];
        float acc = 0;
        for (std::size_t k = 0; k < taps; ++k) acc += in[k] * kernel[k];
        out.push_back(acc);
        ++out_total_;
    }
    // Drop what no later output frame reaches.
    const long keep_from = out_total_ * from_ / to_ - reach_ + 1;
    if (keep_from > base_) {
        history_.erase(history_.begin(), history_.begin() + (keep_from - base_));
        base_ = keep_from;
    }
}

}  // namespace engine
