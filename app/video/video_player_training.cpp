#include "app/video/video_player_training.h"

#include <string>

#include "app/video/connection_notice.h"
#include "platform/config.h"

namespace video {

void video_player_training::load_vid(int n) {
    const auto& names = config().training_videos;
    if (n < 1 || n > static_cast<int>(names.size())) {
        log().warning("The build names no training video " + std::to_string(n));
        return;
    }
    scrMedia->load(config().media_host + std::string(training_video_folder) + names[static_cast<std::size_t>(n - 1)]);
    ++loads_;
    trigger_loaded = 1;
    check_internet();
}

// An answer that comes once the video plays, or after another load or an unload, belongs to
// a video no longer waited for: it would put a sign or notice over the playing video.
void video_player_training::check_internet() {
    const std::uint64_t asked_for = loads_;
    start(show_connection_notice(*this, loading_video, internet_connection,
                                 [this, asked_for] { return loads_ == asked_for && trigger_loaded == 1; }));
}

void video_player_training::frame() {
    if (trigger_loaded == 1 && scrMedia->is_playing()) {
        loading_video->set_active(false);
        internet_connection->set_active(false);
        trigger_loaded = 0;
    }
}

void video_player_training::unload_vid() {
    scrMedia->unload();
    ++loads_;
    videoObj->material = newMaterialRef;
    internet_connection->set_active(false);
}

}  // namespace video
