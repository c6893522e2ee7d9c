/*
 * Holds sound as interleaved float values, one per channel in each frame, and offers ways to copy,
 * join and resample it. The two factories check sizes and rates before the constructor runs, and
 * they report bad input as a null clip. Joining and resampling build a new vector and pass it
 * through from_samples(), so the same checks cover their results.
 */
#include "platform/audio.h"

#include <algorithm>

namespace engine {

// Needs channels above zero, which both factories ensure. The frame count reads the member data_,
// since the parameter has been moved from; data_ must therefore be initialised before samples_.
// Six values in two channels make 3 frames.
AudioClip::AudioClip(std::string name, std::vector<float> data, int channels, int rate)
    : name_(std::move(name)), data_(std::move(data)),
      samples_(static_cast<int>(data_.size() / static_cast<std::size_t>(channels))), channels_(channels),
      rate_(rate) {}

ClipPtr AudioClip::create(std::string name, int samples, int channels, int rate) {
    if (samples <= 0 || channels <= 0 || rate <= 0) return nullptr;
    // Both factors are widened before multiplying, so a long clip does not overflow int.
    std::vector<float> data(static_cast<std::size_t>(samples) * static_cast<std::size_t>(channels), 0.0f);
    return ClipPtr(new AudioClip(std::move(name), std::move(data), channels, rate));
}

ClipPtr AudioClip::from_samples(std::string name, std::vector<float> data, int channels, int rate) {
    // A partial last frame is refused: 7 values cannot be split over 2 channels.
    if (data.empty() || channels <= 0 || rate <= 0 || data.size() % static_cast<std::size_t>(channels) != 0)
        return nullptr;
    return ClipPtr(new AudioClip(std::move(name), std::move(data), channels, rate));
}

namespace {

// Visits the interleaved value indexes of `count` values from frame `offset`, wrapping round.
template <class F>
bool for_each_wrapped(std::size_t total, int channels, std::size_t count, int offset, F&& f) {
    if (offset < 0 || total == 0 || count % static_cast<std::size_t>(channels) != 0) return false;
    // The offset counts frames and is turned into a value index. With 6 values, 2 channels and
    // offset 4, 8 % 6 starts the visit at index 2.
    std::size_t at = (static_cast<std::size_t>(offset) * static_cast<std::size_t>(channels)) % total;
    for (std::size_t i = 0; i < count; ++i) {
        f(i, at);
        if (++at == total) at = 0;
    }
    return true;
}

}  // namespace

// Fills the whole span, repeating the clip if the span is longer. Returns false, with the span
// untouched, for a negative offset or a span that is not whole frames.
bool AudioClip::get_data(std::span<float> out, int offset) const {
    return for_each_wrapped(data_.size(), channels_, out.size(), offset,
                            [&](std::size_t i, std::size_t at) { out[i] = data_[at]; });
}

bool AudioClip::set_data(std::span<const float> in, int offset) {
    return for_each_wrapped(data_.size(), channels_, in.size(), offset,
                            [&](std::size_t i, std::size_t at) { data_[at] = in[i]; });
}

ClipPtr join_clips(const std::vector<ClipPtr>& clips, std::string name) {
    if (clips.empty()) return nullptr;
    std::size_t total = 0;
    for (const ClipPtr& c : clips) {
        // The null test comes first, so a null front clip is caught in the first round before
        // front() is dereferenced.
        if (!c || c->channels() != clips.front()->channels() || c->frequency() != clips.front()->frequency())
            return nullptr;
        total += c->data().size();
    }
    std::vector<float> data;
    data.reserve(total);
    for (const ClipPtr& c : clips) data.insert(data.end(), c->data().begin(), c->data().end());
    return AudioClip::from_samples(std::move(name), std::move(data), clips.front()->channels(),
                                   clips.front()->frequency());
}

ClipPtr resample_mono(const AudioClip& clip, int rate) {
    if (rate <= 0) return nullptr;
    const int ch = clip.channels();
    std::vector<float> mono(static_cast<std::size_t>(clip.samples()));
    for (std::size_t f = 0; f < mono.size(); ++f) {
        float sum = 0;
        for (int c = 0; c < ch; ++c) sum += clip.data()[f * static_cast<std::size_t>(ch) + static_cast<std::size_t>(c)];
        mono[f] = sum / static_cast<float>(ch);
    }
    if (rate == clip.frequency()) return AudioClip::from_samples(clip.name(), std::move(mono), 1, rate);
    std::vector<float> out;
    Resampler r(clip.frequency(), rate);
    r.push(mono, out);
    r.finish(out);
    // Returns null if the resampler produced no values.
    return AudioClip::from_samples(clip.name(), std::move(out), 1, rate);
}

}  // namespace engine
