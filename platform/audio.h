// Audio: clips (float sample buffers) and audio sources playing them on the game clock. Reading
// and writing them as files is audio_files.h.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace engine {

// Interleaved float samples in [-1, 1]. A "sample" in counts and offsets is one frame: one value
// per channel, as the capture and playback code counts them.
class AudioClip {
public:
    // A silent clip of `samples` frames; nullptr when a size, channel count or rate is not positive.
    static std::shared_ptr<AudioClip> create(std::string name, int samples, int channels, int rate);
    // A clip holding `data` (interleaved); nullptr when it is empty or does not fill whole frames.
    static std::shared_ptr<AudioClip> from_samples(std::string name, std::vector<float> data, int channels,
                                                   int rate);

    const std::string& name() const { return name_; }
    int samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return rate_; }
    float length() const { return static_cast<float>(samples_) / static_cast<float>(rate_); }

    // Reads out.size() values starting at frame `offset`, wrapping round the end as a looping
    // capture buffer does. False (nothing read) when out does not hold whole frames or offset < 0.
    bool get_data(std::span<float> out, int offset) const;
    // Writes `in` starting at frame `offset`, wrapping round the end. Same refusals as get_data.
    bool set_data(std::span<const float> in, int offset);

    const std::vector<float>& data() const { return data_; }

private:
    AudioClip(std::string name, std::vector<float> data, int channels, int rate);
    std::string name_;
    std::vector<float> data_;
    int samples_ = 0;
    int channels_ = 1;
    int rate_ = 1;
};

using ClipPtr = std::shared_ptr<AudioClip>;

// One clip of all `clips` end to end, named `name`. nullptr when the list is empty, holds a null
// clip, or the clips differ in channel count or rate.
ClipPtr join_clips(const std::vector<ClipPtr>& clips, std::string name);

// Band-limited (windowed-sinc) conversion from one rate to another, in chunks: the state carries
// the filter's history between calls, so a stream cut into blocks converts as one piece. Mono.
class Resampler {
public:
    // Throws std::invalid_argument unless both rates are positive.
    Resampler(int from_rate, int to_rate);
    // Converts the next chunk of input, appending what it completes to `out`.
    void push(std::span<const float> in, std::vector<float>& out);
    // The remaining output once the input has ended.
    void finish(std::vector<float>& out);

private:
    // Computes output frames whose centre lies at or before input frame `last_centre`, up to
    // `max_total` output frames in all.
    void emit(std::vector<float>& out, long last_centre, long max_total);
    long from_ = 1, to_ = 1;  // the rates divided by their greatest common divisor
    long reach_ = 1;          // input frames the filter reaches on each side
    std::vector<float> kernels_;   // 2 x reach_ taps for each of the to_ fractional offsets
    std::vector<float> history_;
    long base_ = 0;           // input frame number of history_[0]
    long in_total_ = 0;
    long out_total_ = 0;
};

// The whole of `clip` at `rate`, mixed down to one channel; nullptr for a rate that is not positive.
ClipPtr resample_mono(const AudioClip& clip, int rate);

// ---- Audio sources ----

// Plays a clip on the game clock: nothing is heard, but position and is_playing follow game
// time exactly as playback would.
class AudioSource : public Component {
public:
    // Setting a clip stops what the source played.
    void set_clip(ClipPtr clip);
    const ClipPtr& clip() const { return clip_; }

    // From the start of the clip; with no clip nothing plays.
    void play();
    void play_delayed(float seconds);
    void pause();
    void resume();   // from where it was paused
    void stop();

    // True from play until the clip's length has passed (never ends while looping), also during a
    // delay; false while paused or stopped.
    bool is_playing() const;
    bool is_paused() const { return state_ == State::paused; }
    // Seconds into the clip; wraps while looping.
    float playback_position() const;

    float volume = 1;
    bool loop = false;
    // Plays from the start as the scene begins: a room's background audio.
    bool play_on_begin = false;
    bool mute = false;
    // False: plain 2D playback, not positioned in the room.
    bool spatial = true;
    // Plays started on this source since it was made (for tests and the runner's dump).
    int play_count() const { return play_count_; }

    void begin() override;
    void copy_state_from(const Component& other) override;

private:
    enum class State { stopped, playing, paused };
    double now() const;
    double raw_position() const;   // seconds into the clip, not wrapped
    ClipPtr clip_;
    State state_ = State::stopped;
    double started_at_ = 0;        // game time at which the clip (re)started from `offset_`
    double offset_ = 0;            // seconds into the clip at `started_at_`
    int play_count_ = 0;
};

}  // namespace engine
