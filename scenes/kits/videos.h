// The rooms' video pieces: the videos that rooms start by themselves, and the media room with its
// panels and the training-video player.
#pragma once

#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace kits {

// A button named `name` (under `parent`), for the caller to bind.
engine::Button& button(engine::SceneBuilder& s, std::string name, engine::Object* parent = nullptr);

// Hides `o` as the scene starts; returns it.
engine::Object& hidden(engine::Object& o);

// A room video, named after its component: scrMedia2 (the player on its surface), loading_video
// (shown). The charity room's, the theatre's and the Quintera pavilion's.
void charity_video(engine::SceneBuilder& s);
void theatre_video(engine::SceneBuilder& s);
void quintera_video(engine::SceneBuilder& s);

// media_room_control (media_room_control, video_player_training); intro_desc / begin_scene;
// canvas_main (hidden) / load_vid1 .. load_vid10; exit_button; videoObj / scrMedia;
// loading_video, internet_connection (hidden); video_plane_controls (hidden) /
// return_to_video_selection, compress_button, expand_button (hidden),
// video_buttons_button / play_video, pause_video.
void media_room(engine::SceneBuilder& s);

}  // namespace kits
