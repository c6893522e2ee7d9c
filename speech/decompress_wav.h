// A development aid: when its scene begins, turns the gzip file of a recorded WAV into the WAV
// file beside it. Both paths are taken relative to the device's working directory. The
// application never runs it; a development scene may carry it.
#pragma once

#include "platform/scene.h"

namespace speech {

inline constexpr const char* compressed_wav_path = "Assets/audio/user_audio/text_file3.txt";
inline constexpr const char* decompressed_wav_path = "Assets/audio/user_audio/test_audio3.wav";

class decompress_wav : public engine::Component {
public:
    void begin() override;
};

}  // namespace speech
