#include "scenarios/business/video_watch.h"

#include <string>

#include "course/lesson/references.h"
#include "platform/rounding.h"

namespace business {

void VideoWatch::load(std::string address, float nominal_seconds) {
    video_length = nominal_seconds;
    trigger_loaded = 1;
    m_bFinish = false;
    if (auto* player = scrMedia.get()) player->load(std::move(address));
}

void VideoWatch::frame(bool reachable, float now, const std::function<void()>& at_end) {
    const engine::VideoPlayer* player = scrMedia.get();
    const engine::VideoState state = player ? player->state() : engine::VideoState::not_ready;
    if (!reachable) lesson::set_shown(loading_video, true);
    // A playing video hides the sign in every frame, so that it stays hidden while the video
    // plays even when the device reports no network.
    if (state == engine::VideoState::playing) {
        lesson::set_shown(loading_video, false);
        if (kind_ == Kind::countdown && trigger_loaded == 1) {
            trigger_loaded = 2;
            lesson::set_shown(timing_text, true);
            start_time = now;
        }
    }
    // An empty player reports an error too; only a video asked for can have failed.
    if (state == engine::VideoState::error && requested()) lesson::set_shown(loading_error, true);
    if (state == engine::VideoState::end && !m_bFinish) {
        m_bFinish = true;
        lesson::set_shown(timing_text, false);
        at_end();
    }
    video_ready = scrMedia && scrMedia->state() == engine::VideoState::ready ? 1 : 0;
    if (kind_ == Kind::countdown && trigger_loaded == 2) show_countdown(now);
}

void VideoWatch::show_countdown(float now) {
    const int left = engine::round_half_even(static_cast<double>(video_length) - (static_cast<double>(now) - start_time));
    if (auto* t = scene_timer.get()) t->set_text(left < 0 ? "0" : std::to_string(left));
}

engine::Routine VideoWatch::play_when_ready() {
    while (video_ready != 1) co_await engine::next_frame();
    if (auto* player = scrMedia.get()) player->play();
}

}  // namespace business
