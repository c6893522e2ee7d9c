// The workplace video lessons' common part: a step machine (a plain lesson or a memory-quiz
// lesson) whose videos stream from the media host into the scene's player under the countdown
// watch, each video's end performing the next step by itself.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/android.h"
#include "platform/config.h"
#include "platform/scene.h"
#include "scenarios/business/video_watch.h"

namespace business {

struct WorkplaceVideo {
    std::string_view path;   // on the media host
    float seconds;           // its nominal length, which the countdown counts down from
};

template <class Base>
class WorkplaceVideoLesson : public Base {
public:
    // Set in the scene; the player, loading, error and countdown panels are the watch's.
    VideoWatch video{VideoWatch::Kind::countdown};
    engine::Ref<engine::Object> intro_desc, main_nav_buttons;
    std::vector<engine::Ref<engine::Object>> scene_desc;

    void next_scenario() { this->press_next(); }
    void play_video_360() { this->start(video.play_when_ready()); }

    void frame() override {
        Base::frame();
        video.frame(this->template service<engine::Android>().internet_reachable(), this->time().time,
                    [this] { next_scenario(); });
    }

protected:
    template <class... BaseArgs>
    WorkplaceVideoLesson(std::span<const WorkplaceVideo> videos, std::size_t panels, BaseArgs&&... base)
        : Base(std::forward<BaseArgs>(base)...), scene_desc(panels), videos_(videos) {}

    // Video `n`, from 1.
    void load_video(std::size_t n) {
        if (n < 1 || n > videos_.size()) return;
        const WorkplaceVideo& v = videos_[n - 1];
        video.load(this->config().media_host + std::string(v.path), v.seconds);
    }

private:
    std::span<const WorkplaceVideo> videos_;
};

}  // namespace business
