// The video guide: a small cinema whose screen plays the guide video, with play, pause, a
// 15-second skip and jumps to its eight chapters.
#pragma once

#include <array>
#include <cstdint>

#include "platform/scene.h"
#include "platform/video.h"

namespace guide {

// Where each chapter of the guide video starts.
inline constexpr std::array<std::int64_t, 8> chapter_positions_ms = {0,      36000,  166000, 197000,
                                                                     225000, 285000, 330000, 377000};
inline constexpr std::int64_t skip_ms = 15000;

class app_guide : public engine::Component {
public:
    engine::Ref<engine::Object> intro_canvas1, intro_canvas2, video_canvas, play_button, pause_button, chairs_obj,
        cinema_obj, loading_video, internet_connection;   // set in the scene
    engine::Ref<engine::VideoPlayer> scrMedia;

    void begin() override;
    void frame() override;

    void begin_video_fn1();
    void begin_video_fn2();
    void play_video();
    void pause_video();
    void seek_to_time();
    void feature_pos(int feature_num);
};

}  // namespace guide
