// The job-interview scenario lesson: nine interview clips streamed from the media host in turn,
// a description panel between them and the finish button after the last.
#pragma once

#include <array>
#include <string>

#include "platform/scene.h"
#include "scenarios/business/video_watch.h"

namespace business {

class course_interview_scenes : public engine::Component {
public:
    static constexpr std::size_t clips = 9;

    // Set in the scene; the player and the loading and error panels are the watch's.
    VideoWatch video{VideoWatch::Kind::plain};
    std::array<engine::Ref<engine::Object>, clips> scene_desc;
    engine::Ref<engine::Object> intro_desc, main_nav_buttons, button_finish;

    std::array<std::string, clips> video_names;   // filled as the scene begins
    int trig = 0;        // Next presses so far
    int scene_num = 0;   // the clip on show, from 0

    void next_scene();
    void video_play();

    void begin() override;
    void frame() override;

private:
    void clip_ended();
};

}  // namespace business
