/*
 * Gets a clip's WAV bytes by writing it to a fixed file name, reading that file back and removing
 * it. The shared name means two calls on the same folder must not overlap.
 */
#include "speech/temporary_wav.h"

#include "platform/audio_files.h"
#include "speech/whole_file.h"

namespace speech {

std::optional<std::vector<std::uint8_t>> wav_bytes_via_temporary_file(const std::filesystem::path& data_folder,
                                                                     const engine::AudioClip& clip, engine::Log& log) {
    const std::filesystem::path path = data_folder / temporary_wav_name;
    const engine::FileStatus written = engine::write_wav(path, clip, engine::WavFormat::pcm16);
    // Stays empty unless both the write and the read succeed, so it doubles as the failure result.
    std::optional<std::vector<std::uint8_t>> bytes;
    if (!written)
        log.error(written.error);
    else if (!(bytes = read_whole_file(path)))
        log.error("Could not read back " + path.string());
    else
        log.info("Audio byte length: " + std::to_string(bytes->size()));
    // The recording must not stay on the device, whether or not it could be read.
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing and losing the bytes.
    std::filesystem::remove(path, ignored);
    return bytes;
}

}  // namespace speech
