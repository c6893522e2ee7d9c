// MP3 files for tests: MPEG-1 layer III frames (128 kbit/s, 44.1 kHz, stereo) with empty side
// information, valid frames that decode to silence, 1152 samples a channel each (about 26 ms).
#pragma once

#include <string>

namespace mp3_test {

inline constexpr double frame_seconds = 1152.0 / 44100;

inline std::string silent_frames(int count) {
    std::string frame(417, '\0');
    frame[0] = '\xff';
    frame[1] = '\xfb';
    frame[2] = '\x90';
    frame[3] = '\x00';
    std::string out;
    for (int i = 0; i < count; ++i) out += frame;
    return out;
}

inline std::string silent_seconds(double seconds) { return silent_frames(static_cast<int>(seconds / frame_seconds) + 1); }

}  // namespace mp3_test
