// The videos that rooms start by themselves when their scene begins: fetched once, kept on the
// device and played from the kept copy on later visits.
#pragma once

#include <string>

#include "app/video/kept_videos.h"
#include "platform/scene.h"
#include "platform/video.h"

namespace video {

class room_video : public engine::Component {
public:
    engine::Ref<engine::VideoPlayer> scrMedia2;   // set in the scene
    engine::Ref<engine::Object> loading_video;

    void begin() override { start(show_video()); }

protected:
    // The video's path on the media host.
    virtual std::string video_path() const = 0;

private:
    engine::Routine show_video();
};

class load_charity_video : public room_video {
    std::string video_path() const override { return "/app_media/wedding_room_v3.mp4"; }
};

class load_theatre_video : public room_video {
    std::string video_path() const override { return "/app_media/theatre_video3.mp4"; }
};

// The Quintera pavilion.
class load_quintera_video : public room_video {
public:
    std::string url2 = "/app_media/company/quintera/pavilion_video2.mp4";

private:
    std::string video_path() const override { return url2; }
};

}  // namespace video
