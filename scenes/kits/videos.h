// The rooms' video pieces: a room video that starts by itself, and the media room with its
// panels and the training-video player.
#pragma once

#include <string>
#include <string_view>

#include "app/video/media_room_control.h"
#include "app/video/room_videos.h"
#include "app/video/video_player_training.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace kits {

// A button named `name` (under `parent`), for the caller to bind.
engine::Button& button(engine::SceneBuilder& s, std::string name, engine::Object* parent = nullptr);

// Hides `o` as the scene starts; returns it.
engine::Object& hidden(engine::Object& o);

// `name` carrying the room video `Video`; scrMedia2 (the player on its surface), loading_video
// (shown).
template <class Video>
Video& room_video(engine::SceneBuilder& s, std::string name);

// media_room_control (media_room_control, video_player_training); intro_desc / begin_scene;
// canvas_main (hidden) / load_vid1 .. load_vid10; exit_button; videoObj / scrMedia;
// loading_video, internet_connection (hidden); video_plane_controls (hidden) /
// return_to_video_selection, compress_button, expand_button (hidden),
// video_buttons_button / play_video, pause_video.
video::media_room_control& media_room(engine::SceneBuilder& s);

// ---- implementation ----

struct RoomVideoParts {
    engine::VideoPlayer& player;
    engine::Object& loading_sign;
};
RoomVideoParts room_video_parts(engine::SceneBuilder& s);

template <class Video>
Video& room_video(engine::SceneBuilder& s, std::string name) {
    const RoomVideoParts parts = room_video_parts(s);
    auto& video = s.object(std::move(name)).add<Video>();
    video.scrMedia2 = parts.player;
    video.loading_video = parts.loading_sign;
    return video;
}

}  // namespace kits
