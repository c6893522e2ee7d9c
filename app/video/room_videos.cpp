#include "app/video/room_videos.h"

#include "platform/config.h"

namespace video {

// A failed fetch leaves the player empty: the sign goes and play is asked of nothing, so the
// surface stays blank rather than the room waiting on a sign for ever.
engine::Routine room_video::show_video() {
    KeptVideo keep(config().media_host + video_path());
    co_await keep.fetch_and_load(*this, scrMedia2);
    loading_video->set_active(false);
    scrMedia2->play();
}

}  // namespace video
