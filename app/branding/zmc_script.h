// The zmc organisation's room: two videos, each fetched once and kept, and the slide screen
// moved aside for the second.
#pragma once

#include <string>

#include "platform/scene.h"
#include "platform/video.h"

namespace branding {

class zmc_script : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::VideoPlayer> scrMedia2;
    engine::Ref<engine::Object> loading_video, intro_panels, pres_slides;

    std::string video1_url, video2_url;

    void wake() override;

    void load_room1() { start(show_video(video1_url)); }
    void load_room2();
    void pres_pos_scale();

private:
    engine::Routine show_video(std::string url);
};

}  // namespace branding
