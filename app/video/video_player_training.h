// The media room's player of the ten training videos, streamed from the media host, with the
// connection test that decides between the loading sign and the no-connection notice.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/video.h"

namespace video {

// Where the training videos lie on the media host; the build's `training_videos` names them.
inline constexpr std::string_view training_video_folder = "/app_media/training-videos/";

class video_player_training : public engine::Component {
public:
    engine::Ref<engine::VideoPlayer> scrMedia;   // set in the scene
    engine::Ref<engine::Renderer> videoObj;
    std::shared_ptr<engine::Material> newMaterialRef;
    engine::Ref<engine::Object> loading_video, internet_connection;
    int trigger_loaded = 0;

    // Training video N (1 to 10) in the build's list.
    void load_vid(int n);
    void load_vid1() { load_vid(1); }
    void load_vid2() { load_vid(2); }
    void load_vid3() { load_vid(3); }
    void load_vid4() { load_vid(4); }
    void load_vid5() { load_vid(5); }
    void load_vid6() { load_vid(6); }
    void load_vid7() { load_vid(7); }
    void load_vid8() { load_vid(8); }
    void load_vid9() { load_vid(9); }
    void load_vid10() { load_vid(10); }
    void play_video() { scrMedia->play(); }
    void pause_video() { scrMedia->pause(); }
    void unload_vid();
    void check_internet();

    void frame() override;

private:
    // Counts the videos given to the player, so that a connection answer for an earlier one
    // is recognised.
    std::uint64_t loads_ = 0;
};

}  // namespace video
