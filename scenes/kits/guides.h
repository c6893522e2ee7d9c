// The two help-guide scenes' pieces: the video guide's cinema and the feature guide's pages.
#pragma once

#include <string_view>

#include "platform/scene.h"

namespace kits {

// Where the guide video lies on the media host.
inline constexpr std::string_view guide_video_path = "/app_media/app_guide/app_guide_video.mp4";

// app_guide; intro_canvas1 / begin_video_fn1; intro_canvas2 (hidden) / begin_video_fn2;
// video_canvas (hidden) / play_button, pause_button (hidden), seek_to_time, feature_pos0 ..
// feature_pos7; chairs_obj, cinema_obj, loading_video, internet_connection (hidden); scrMedia
// (the player on its screen, its source the guide video).
void video_guide(engine::SceneBuilder& s);

// app_guide_room; feature_text_holder; feature_img1, feature_img2; feature_button0 ..
// feature_button8, each choosing its page.
void feature_guide(engine::SceneBuilder& s);

}  // namespace kits
