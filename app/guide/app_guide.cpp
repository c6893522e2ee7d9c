/*
 * Drives the guide cinema. Two intro canvases give way to the video canvas one step at a time,
 * after which the player is played, paused, skipped or sent to a chapter. Play and pause each swap
 * the two buttons, so that the one on show matches the last request.
 */
#include "app/guide/app_guide.h"

#include "app/video/connection_notice.h"

namespace guide {

void app_guide::begin() {
    chairs_obj->set_active(true);
    cinema_obj->set_active(true);
    start(video::show_connection_notice(*this, loading_video, internet_connection));
}

void app_guide::frame() {
    if (scrMedia->is_playing()) loading_video->set_active(false);
}

void app_guide::begin_video_fn1() {
    intro_canvas1->set_active(false);
    intro_canvas2->set_active(true);
}

void app_guide::begin_video_fn2() {
    intro_canvas2->set_active(false);
    video_canvas->set_active(true);
}

void app_guide::play_video() {
    scrMedia->play();
    play_button->set_active(false);
    pause_button->set_active(true);
}

void app_guide::pause_video() {
    scrMedia->pause();
    play_button->set_active(true);
    pause_button->set_active(false);
}

void app_guide::seek_to_time() { scrMedia->seek(scrMedia->position_ms() + skip_ms); }

void app_guide::feature_pos(int feature_num) {
    // Chapters count from 0: 2 seeks to 166000 ms, while -1 or 8 leaves the video where it is.
    if (feature_num < 0 || feature_num >= static_cast<int>(chapter_positions_ms.size())) return;
    scrMedia->seek(chapter_positions_ms[static_cast<std::size_t>(feature_num)]);
}

}  // namespace guide
