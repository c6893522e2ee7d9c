// A recording as the bytes of a 16-bit WAV file, made through a temporary file in the app data
// folder that is gone again when the call returns.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/audio.h"
#include "platform/scene.h"

namespace speech {

inline constexpr const char* temporary_wav_name = "user_voice_temp.wav";

// nullopt (with the reason logged) when the file cannot be written or read back.
std::optional<std::vector<std::uint8_t>> wav_bytes_via_temporary_file(const std::filesystem::path& data_folder,
                                                                     const engine::AudioClip& clip, engine::Log& log);

}  // namespace speech
