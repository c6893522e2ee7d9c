// The media host's lesson videos and narrations, made from a small table of the content folder,
// so that the video lessons and the mindfulness narrations play with no network: each video is
// an MP4 holding only a movie header of its length, each narration a short silent MP3.
//
//   {"videos": [{"path": "/app_media/mws/mws-saying-no-1.mp4", "seconds": 25}],
//    "narrations": [{"path": "/app_media/audio/audio_lake.mp3", "seconds": 2}]}
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sim/web_server.h"

namespace engine::sim {

// An MP4 file whose movie header declares `ms` milliseconds (and which holds no pictures).
std::vector<std::uint8_t> mp4_of_length(std::uint32_t ms);
// MPEG-1 layer III frames that decode to about `seconds` of silence (32 kHz, mono).
std::vector<std::uint8_t> silent_mp3(double seconds);

// Answers GET on each path of the table at `file`, on any host. Empty when it worked or there is
// no table; else what is wrong with the table, naming the file.
std::string serve_media_files(web::sim::WebServer& server, const std::filesystem::path& file);

}  // namespace engine::sim
