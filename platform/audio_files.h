// Audio files: WAV (and other libsndfile formats) read and written, MP3 decoded, all to and from
// the clips of audio.h. Kept apart from the clips so that the engine itself needs neither library.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio.h"

namespace engine {

// A clip, or the reason there is none (the file path and what is wrong with it).
struct ClipResult {
    ClipPtr clip;
    std::string error;
    explicit operator bool() const { return clip != nullptr; }
};

// Empty when it worked, else what failed and where.
struct FileStatus {
    std::string error;
    explicit operator bool() const { return error.empty(); }
};

// Any WAV (or other libsndfile format) file; the clip is named after the file's stem.
ClipResult read_wav(const std::filesystem::path& path);

// What a WAV file's header says, read without its samples; `error` is empty when it could be read.
struct WavInfo {
    int rate = 0;
    int channels = 0;
    long long frames = 0;
    std::string error;
    double seconds() const { return rate > 0 ? static_cast<double>(frames) / rate : 0; }
};
WavInfo read_wav_info(const std::filesystem::path& path);

// The sample rates a recording fed to the microphone may have; others are refused.
inline constexpr int min_recording_rate = 8000, max_recording_rate = 192000;
// Empty when a recording of `file` at `rate` Hz can be fed, else the one-line reason.
FileStatus check_recording_rate(const std::filesystem::path& file, int rate);
// Only a file that begins with MPEG audio (after an ID3 tag) decodes: a WAV, a text or noise named
// ".mp3" is an error, never a clip of noise. A damaged file gives the audio read before the damage.
// With `max_seconds` above 0, a file longer than that is refused while it decodes, so memory stays
// bounded by what the caller allows.
ClipResult decode_mp3(const std::filesystem::path& path, double max_seconds = 0);
// The same from bytes held in memory (a download's reply): a clip named `name`, or why there is
// none (a truncated reply, an error page); the bytes are only read.
ClipResult decode_mp3(std::span<const std::uint8_t> bytes, const std::string& name, double max_seconds = 0);
// A local file address ("file:///abs/path.mp3", or a plain path): MP3 by its ".mp3" ending,
// everything else as WAV.
ClipResult load_clip(std::string_view address);

enum class WavFormat { pcm16, float32 };

// 16-bit PCM: a 44-byte header, samples clamped to [-1, 1] then scaled by 32767.
// 32-bit float: format tag 3 with a fact chunk.
FileStatus write_wav(const std::filesystem::path& path, const AudioClip& clip, WavFormat format = WavFormat::pcm16);

// A WAV file written piece by piece: opening an existing file of the same format appends to it.
// Each flush leaves a complete, readable file on disk.
class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    FileStatus open(const std::filesystem::path& path, int channels, int rate, WavFormat format);
    FileStatus append(std::span<const float> interleaved);
    void flush();
    void close();

private:
    void* file_ = nullptr;   // the library's handle
    std::filesystem::path path_;
    int channels_ = 1;
    WavFormat format_ = WavFormat::pcm16;
};

}  // namespace engine
