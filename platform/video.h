// Video playback onto a surface: the player engine part loads a streamed address or a local
// file ("file://" followed by its path), plays, pauses, stops, seeks, and reports a state that
// components read every frame. What opens a video (and so whether it can be played and how
// long it lasts) is a back-end chosen when the runtime is made; the players' clocks run on game
// time in the pump step, so every component sees one steady state within a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace engine {

// The order the application reads (playing is 3).
enum class VideoState { not_ready = 0, ready = 1, end = 2, playing = 3, paused = 4, stopped = 5, error = 6 };

// What opening an address found: the video's length, or why it cannot be played.
struct OpenedVideo {
    bool ok = false;
    std::int64_t length_ms = 0;
    std::string error;
};

// Opens the videos that players are given.
class VideoBackend {
public:
    virtual ~VideoBackend() = default;
    // Starts opening `address`; `done` runs in the pump step of a later frame.
    virtual void open(const std::string& address, std::function<void(OpenedVideo)> done) = 0;
};

class VideoPlayer : public Component {
public:
    // Set in the scene: opened (not played) when the player begins.
    std::string source;
    // Set in the scene: every video given plays as soon as it is ready.
    bool play_on_load = false;
    // Raised once each time playback reaches the video's end.
    std::vector<std::function<void()>> on_end;

    // Gives the player a new video (leaving any end state): not ready until it is opened, then
    // ready, or error when it cannot be opened.
    void load(std::string address);
    // Plays from the position (from the start after the end); asked before the video is ready,
    // it plays as soon as it is. An empty or failed player ignores it.
    void play();
    void pause();
    void stop();
    // Empties the player: not ready, no video.
    void unload();
    // Moves to `ms`, kept within the video; asked before the video is ready, it applies then.
    void seek(std::int64_t ms);

    VideoState state() const { return state_; }
    std::int64_t position_ms() const { return static_cast<std::int64_t>(position_ms_); }
    std::int64_t length_ms() const { return length_ms_; }
    // The video given last; empty when none.
    const std::string& address() const { return address_; }
    bool is_playing() const { return state_ == VideoState::playing; }

    void begin() override;
    void destroyed() override;

    // The clock: advances a playing video by `dt` seconds (called from the pump).
    void advance(float dt);

private:
    void opened(std::uint64_t load_serial, const OpenedVideo& result);
    void reach_end();

    VideoState state_ = VideoState::not_ready;
    std::string address_;
    double position_ms_ = 0;
    std::int64_t length_ms_ = 0;
    bool play_when_ready_ = false;
    std::uint64_t load_serial_ = 0;
};

// Provides `backend` to `rt` and runs the players' clocks once a frame in the pump step (after
// the pumps added before it, so install it after the web client it opens videos through).
void install_video(Runtime& rt, std::shared_ptr<VideoBackend> backend);

}  // namespace engine
