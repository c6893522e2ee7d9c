#include "app/branding/halvorn_script.h"

#include "app/video/kept_videos.h"
#include "platform/config.h"
#include "platform/rounding.h"
#include "platform/settings.h"

namespace branding {

void halvorn_script::wake() {
    const std::string folder = config().media_host + "/app_media/company/halvorn/";
    high_quality_url = folder + "hv_board_room_high_quality.mp4";
    low_quality_url = folder + "hv_board_room_low_quality.mp4";
}

void halvorn_script::begin() {
    log().info(runtime().data_folder().string());
    if (settings().get_int("halvorn_download_video") == 1)
        start(download_vid_fn());
    else
        load_halvorn_high_qual();
}

void halvorn_script::frame() {
    if (scrMedia->state() != engine::VideoState::playing || trigger_loaded != 1) return;
    loading_video->set_active(false);
    trigger_loaded = 0;
}

void halvorn_script::unload_vid() {
    scrMedia->unload();
    videoObj->material = newMaterialRef;
    loading_video->set_active(true);
}

void halvorn_script::stream(const std::string& url, bool low_quality) {
    unload_vid();
    scrMedia->load(url);
    trigger_loaded = 1;
    lower_res_btn_off->set_active(!low_quality);
    lower_res_btn_on->set_active(low_quality);
}

void halvorn_script::load_halvorn_high_qual() { stream(high_quality_url, false); }
void halvorn_script::load_halvorn_low_qual() { stream(low_quality_url, true); }

void halvorn_script::hide_vid_resolution_panel() { vid_resolution_panel->set_active(false); }

// Only a copy that was kept marks the video as kept. A failed keep (logged by the fetch) puts
// the keep button back and leaves the loading sign over an empty player instead of playing
// nothing; a stream that still plays stays as it is.
engine::Routine halvorn_script::download_vid_fn() {
    downloading_btn->set_active(true);
    download_btn->set_active(false);
    video::KeptVideo keep(high_quality_url);
    co_await keep.fetch_and_load(*this, scrMedia, [this](float progress) {
        downloading_btn_text->set_text(std::to_string(engine::round_half_even(progress * 100.0)) + "%");
    });
    if (!keep.loaded()) {
        downloading_btn->set_active(false);
        download_btn->set_active(true);
        if (!scrMedia->is_playing()) loading_video->set_active(true);
        co_return;
    }
    loading_video->set_active(false);
    scrMedia->play();
    settings().set_int("halvorn_download_video", 1);
}

}  // namespace branding
