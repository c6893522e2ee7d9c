#include "app/branding/zmc_script.h"

#include "app/video/kept_videos.h"
#include "platform/config.h"

namespace branding {

void zmc_script::wake() {
    const std::string folder = config().media_host + "/app_media/company/zmc/";
    video1_url = folder + "zmc_vid1.mp4";
    video2_url = folder + "zmc_vid2.mp4";
}

void zmc_script::load_room2() {
    pres_pos_scale();
    start(show_video(video2_url));
}

void zmc_script::pres_pos_scale() {
    engine::Transform& t = pres_slides->transform();
    t.set_local_position({-0.19f, 4.02f, -7.8f});
    t.set_local_scale({0.008178088f, 0.008178088f, 1});
    t.set_local_euler_angles({-3.388f, -178.8f, -0.5f});
}

// A failed fetch (logged by it) leaves the player empty: the sign goes and play is asked of
// nothing, as in the other rooms that keep their videos.
engine::Routine zmc_script::show_video(std::string url) {
    intro_panels->set_active(false);
    loading_video->set_active(true);
    video::KeptVideo keep(url);
    co_await keep.fetch_and_load(*this, scrMedia2);
    loading_video->set_active(false);
    scrMedia2->play();
}

}  // namespace branding
