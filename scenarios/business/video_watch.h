// The video lessons' watch over their player, read every frame: the loading sign while the
// device is offline and until the video plays, the error panel once a video was asked for, the
// end of each video handled once per load, and (for the lessons that have one) the countdown of
// the seconds left.
#pragma once

#include <functional>
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/video.h"

namespace business {

class VideoWatch {
public:
    enum class Kind {
        plain,
        countdown,   // the seconds left, from the moment a loaded video is first seen playing
    };
    explicit VideoWatch(Kind kind) : kind_(kind) {}

    // Set in the scene.
    engine::Ref<engine::VideoPlayer> scrMedia;
    engine::Ref<engine::Object> loading_video, loading_error, timing_text;
    engine::Ref<engine::Text> scene_timer;

    // 0 before any video, 1 from a load until playback starts, 2 while the countdown runs.
    int trigger_loaded = 0;
    int video_ready = 0;
    float start_time = 0;
    float video_length = 0;   // the loaded video's nominal length, in seconds
    bool m_bFinish = false;   // the current video's end has been handled

    // Gives the player `address`; its end is then handled once. Playing it is the caller's.
    void load(std::string address, float nominal_seconds);
    bool requested() const { return trigger_loaded > 0; }

    // Once a frame, with the device's reachability and the game time now; `at_end` is the
    // lesson's effect of a video's end, run in its place in the watch.
    void frame(bool reachable, float now, const std::function<void()>& at_end);

    // Plays the loaded video once the watch has seen it ready (a lesson's step routine).
    engine::Routine play_when_ready();

private:
    void show_countdown(float now);

    Kind kind_;
};

}  // namespace business
