/*
 * Tracks where a clip is in its playback from game time alone, without counting samples. The
 * position is a stored offset plus the time since started_at_; play, pause, resume and stop only
 * change these two and the state.
 */
#include "platform/audio.h"

#include <cmath>

namespace engine {

double AudioSource::now() const { return runtime().time().exact_time; }

double AudioSource::raw_position() const {
    switch (state_) {
    // A delayed start puts started_at_ in the future, and the clamp keeps the position at 0 until
    // then. The result may run past the clip's end; callers wrap or compare it.
    case State::playing: return std::max(0.0, offset_ + (now() - started_at_));
    case State::paused: return offset_;
    case State::stopped: return 0;
    }
    return 0;
}

void AudioSource::set_clip(ClipPtr clip) {
    stop();
    clip_ = std::move(clip);
}

void AudioSource::play() { play_delayed(0); }

void AudioSource::play_delayed(float seconds) {
    if (!clip_) return;
    state_ = State::playing;
    started_at_ = now() + std::max(0.0f, seconds);
    offset_ = 0;
    ++play_count_;
}

void AudioSource::pause() {
    if (!is_playing()) return;
    // Must be read before the state changes, since a paused source just reports offset_. Played at
    // 10 and paused at 13, it stores 3; resumed at 20, it stands at 5 at time 22.
    offset_ = raw_position();
    state_ = State::paused;
}

void AudioSource::resume() {
    if (state_ != State::paused) return;
    started_at_ = now();
    state_ = State::playing;
}

void AudioSource::stop() {
    state_ = State::stopped;
    offset_ = 0;
}

bool AudioSource::is_playing() const {
    if (state_ != State::playing || !clip_) return false;
    return loop || raw_position() < static_cast<double>(clip_->length());
}

float AudioSource::playback_position() const {
    if (!clip_) return 0;
    const double length = clip_->length();
    const double pos = raw_position();
    // A looping 4-second clip at raw position 9 reports 1.
    if (loop) return static_cast<float>(std::fmod(pos, length));
    // A clip that has played to its end rests at its start, as a stopped source does.
    return pos < length ? static_cast<float>(pos) : 0.0f;
}

void AudioSource::begin() {
    if (play_on_begin) play();
}

void AudioSource::copy_state_from(const Component& other) {
    // The cast is unchecked, so the other component must be an AudioSource. Playback state, offset
    // and play count are not copied.
    const auto& o = static_cast<const AudioSource&>(other);
    clip_ = o.clip_;
    volume = o.volume;
    loop = o.loop;
    play_on_begin = o.play_on_begin;
    mute = o.mute;
    spatial = o.spatial;
}

}  // namespace engine
