/*
 * Plays videos as a clock and a state machine. load() asks the backend to open an address,
 * opened() takes the answer with its length, and the pump from install_video() then moves each
 * playing player's position on by the frame time until reach_end(). The other controls only change
 * state and position. A load serial ties an answer to the load that asked for it, so a late one
 * cannot touch a newer video.
 */
#include "platform/video.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// The players whose clocks the pump runs.
struct LivePlayers {
    std::vector<VideoPlayer*> players;

    // Both begin() and load() register a player, so a second add is ignored. A duplicate entry
    // would make its clock run at double speed.
    void add(VideoPlayer& p) {
        if (std::find(players.begin(), players.end(), &p) == players.end()) players.push_back(&p);
    }
    void remove(VideoPlayer& p) { std::erase(players, &p); }
};

}  // namespace

void VideoPlayer::begin() {
    PerRuntime<LivePlayers>::of(*this).add(*this);
    // A load() made before begin() has already set the address, and the preset source must not
    // replace it.
    if (!source.empty() && address_.empty()) load(source);
}

void VideoPlayer::destroyed() { PerRuntime<LivePlayers>::of(*this).remove(*this); }

void VideoPlayer::load(std::string address) {
    PerRuntime<LivePlayers>::of(*this).add(*this);
    address_ = std::move(address);
    state_ = VideoState::not_ready;
    position_ms_ = 0;
    length_ms_ = 0;
    play_when_ready_ = play_on_load;
    // Everything is reset before open() is called, so an answer that comes from inside that call
    // already finds the new serial and the not_ready state.
    const std::uint64_t serial = ++load_serial_;
    Ref<VideoPlayer> self(*this);
    service<VideoBackend>().open(address_, [self, serial](OpenedVideo result) {
        if (VideoPlayer* p = self.get()) p->opened(serial, result);
    });
}

void VideoPlayer::opened(std::uint64_t load_serial, const OpenedVideo& result) {
    if (load_serial != load_serial_ || state_ != VideoState::not_ready) return;  // a newer video took its place
    if (!result.ok) {
        state_ = VideoState::error;
        log().warning("Video player error: " + address_ + ": " + result.error);
        return;
    }
    length_ms_ = std::max<std::int64_t>(0, result.length_ms);
    // A seek made while the video was opening could not be limited yet. A seek to 5000 on a video
    // of 3000 ms lands on 3000 here.
    position_ms_ = std::min<double>(position_ms_, static_cast<double>(length_ms_));
    state_ = play_when_ready_ ? VideoState::playing : VideoState::ready;
    play_when_ready_ = false;
}

// While the video is opening, the wish to play is only noted and opened() acts on it. After the
// end, playback restarts from 0.
void VideoPlayer::play() {
    switch (state_) {
        case VideoState::not_ready:
            play_when_ready_ = !address_.empty();
            break;
        case VideoState::end:
            position_ms_ = 0;
            state_ = VideoState::playing;
            break;
        case VideoState::ready:
        case VideoState::paused:
        case VideoState::stopped:
            state_ = VideoState::playing;
            break;
        case VideoState::playing:
        case VideoState::error:
            break;
    }
}

void VideoPlayer::pause() {
    if (state_ == VideoState::not_ready) play_when_ready_ = false;
    if (state_ == VideoState::playing) state_ = VideoState::paused;
}

void VideoPlayer::stop() {
    if (state_ == VideoState::not_ready) play_when_ready_ = false;
    // A ready player is left alone, so a position set by seek() before the first play survives a
    // stop.
    if (state_ == VideoState::playing || state_ == VideoState::paused || state_ == VideoState::end) {
        state_ = VideoState::stopped;
        position_ms_ = 0;
    }
}

void VideoPlayer::unload() {
    // The new serial makes opened() drop the answer to an open that is still under way.
    ++load_serial_;
    address_.clear();
    state_ = VideoState::not_ready;
    position_ms_ = 0;
    length_ms_ = 0;
    play_when_ready_ = false;
}

void VideoPlayer::seek(std::int64_t ms) {
    if (state_ == VideoState::error || address_.empty()) return;
    double to = static_cast<double>(std::max<std::int64_t>(0, ms));
    if (state_ != VideoState::not_ready) to = std::min(to, static_cast<double>(length_ms_));
    position_ms_ = to;
    // Leaving the end state matters because play() would otherwise rewind to 0 instead of going on
    // from the sought position.
    if (state_ == VideoState::end && to < static_cast<double>(length_ms_)) state_ = VideoState::paused;
}

void VideoPlayer::advance(float dt) {
    if (state_ != VideoState::playing) return;
    position_ms_ += static_cast<double>(dt) * 1000.0;
    if (position_ms_ >= static_cast<double>(length_ms_)) reach_end();
}

void VideoPlayer::reach_end() {
    // The position may have run past the length, for example 1006 of 1000 ms. Position and state
    // are settled before the callbacks run, so one that calls play() restarts the video.
    position_ms_ = static_cast<double>(length_ms_);
    state_ = VideoState::end;
    for (const auto& fn : on_end) runtime().guard(fn);
}

void install_video(Runtime& rt, std::shared_ptr<VideoBackend> backend) {
    rt.provide<VideoBackend>(std::move(backend));
    rt.add_pump([&rt] {
        // The loop runs over a copy, because an on_end callback may load another player and so
        // change the registered list.
        const std::vector<VideoPlayer*> players = PerRuntime<LivePlayers>::of(rt).players;
        const float dt = rt.time().delta;
        for (VideoPlayer* p : players) p->advance(dt);
    });
}

}  // namespace engine
