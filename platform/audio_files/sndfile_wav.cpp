// WAV files through libsndfile.
#include <sndfile.h>

#include <algorithm>
#include <cstdint>

#include "platform/audio_files.h"

namespace engine {
namespace {

// Reads whole WAV files into clips through libsndfile, writes a clip out in one go, and lets a
// WavWriter extend a file block by block. Both ways of writing share open_for_writing for new
// files and write_samples for the data, so they convert samples alike. Errors travel as text in
// which empty means success, and describe puts the path in front. A WavWriter has to be opened
// before append, since open fixes the channel count and format by which later blocks are checked
// and converted.
std::string describe(const std::filesystem::path& path, const std::string& what) {
    return "audio file " + path.string() + ": " + what;
}

int sndfile_format(WavFormat format) {
    return SF_FORMAT_WAV | (format == WavFormat::pcm16 ? SF_FORMAT_PCM_16 : SF_FORMAT_FLOAT);
}

// The 16-bit form of a sample, as the recording's readers expect: clamped, then scaled and
// truncated, so loud input saturates instead of wrapping round.
std::int16_t to_pcm16(float v) {
    // 1.5 clamps to 1.0 and gives 32767, 0.5 gives 16383 (16383.5 cut off), and -1.0 gives -32767,
    // the lowest result.
    return static_cast<std::int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
}

SNDFILE* open_for_writing(const std::filesystem::path& path, int channels, int rate, WavFormat format,
                          std::string& error) {
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = sndfile_format(format);
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) {
        // With no handle to ask, the null argument fetches the error of the open that just failed.
        error = describe(path, sf_strerror(nullptr));
        return nullptr;
    }
    // Readers expect the plain header: no peak chunk in float files.
    sf_command(f, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
    return f;
}

// Returns libsndfile's text without the path, which callers add. Counts are single samples, not
// frames: 100 stereo frames are 200. An empty span writes 0 of 0 and succeeds.
std::string write_samples(SNDFILE* f, std::span<const float> interleaved, WavFormat format) {
    sf_count_t written = 0;
    if (format == WavFormat::float32) {
        written = sf_write_float(f, interleaved.data(), static_cast<sf_count_t>(interleaved.size()));
    } else {
        // Converted before the library sees the data, so to_pcm16 decides on clamping and
        // truncation, not libsndfile.
        std::vector<std::int16_t> pcm(interleaved.size());
        std::transform(interleaved.begin(), interleaved.end(), pcm.begin(), to_pcm16);
        written = sf_write_short(f, pcm.data(), static_cast<sf_count_t>(pcm.size()));
    }
    return written == static_cast<sf_count_t>(interleaved.size()) ? std::string() : sf_strerror(f);
}

}  // namespace

ClipResult read_wav(const std::filesystem::path& path) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) return {nullptr, describe(path, sf_strerror(nullptr))};
    if (info.channels <= 0 || info.samplerate <= 0 || info.frames <= 0) {
        sf_close(f);
        return {nullptr, describe(path, "holds no audio")};
    }
    std::vector<float> data(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    const sf_count_t got = sf_readf_float(f, data.data(), info.frames);
    sf_close(f);
    if (got <= 0) return {nullptr, describe(path, "its samples cannot be read")};
    // Keeps what a shortened file really holds: if 1000 stereo frames were announced and 600 came,
    // 2000 values shrink to 1200, leaving no false silence at the end.
    data.resize(static_cast<std::size_t>(got) * static_cast<std::size_t>(info.channels));
    return {AudioClip::from_samples(path.stem().string(), std::move(data), info.channels, info.samplerate), {}};
}

WavInfo read_wav_info(const std::filesystem::path& path) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) return {.error = describe(path, sf_strerror(nullptr))};
    sf_close(f);
    // Unlike read_wav, a file with zero frames is no error here; it reports length 0.
    return {info.samplerate, info.channels, static_cast<long long>(info.frames), {}};
}

FileStatus check_recording_rate(const std::filesystem::path& file, int rate) {
    if (rate >= min_recording_rate && rate <= max_recording_rate) return {};
    return {describe(file, "its sample rate of " + std::to_string(rate) + " Hz is outside the " +
                               std::to_string(min_recording_rate) + " to " + std::to_string(max_recording_rate) +
                               " Hz a recording may have")};
}

FileStatus write_wav(const std::filesystem::path& path, const AudioClip& clip, WavFormat format) {
    std::string error;
    SNDFILE* f = open_for_writing(path, clip.channels(), clip.frequency(), format, error);
    if (!f) return {error};
    error = write_samples(f, clip.data(), format);
    // sf_close stands first in the condition so that the handle is released even after a failed
    // write. The write error, being the earlier one, is kept.
    if (sf_close(f) != 0 && error.empty()) error = "cannot be closed";
    if (!error.empty()) return {describe(path, error)};
    return {};
}

WavWriter::~WavWriter() { close(); }

FileStatus WavWriter::open(const std::filesystem::path& path, int channels, int rate, WavFormat format) {
    close();
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        SF_INFO info{};
        SNDFILE* f = sf_open(path.c_str(), SFM_RDWR, &info);
        if (!f) return {describe(path, sf_strerror(nullptr))};
        // The format is compared whole, container and encoding together, because one file cannot
        // mix them: appending pcm16 to a float32 file is refused.
        if (info.format != sndfile_format(format) || info.channels != channels || info.samplerate != rate) {
            sf_close(f);
            return {describe(path, "has another format; cannot append to it")};
        }
        sf_command(f, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
        // Puts the position behind the last frame, so appended blocks continue the existing audio.
        sf_seek(f, 0, SEEK_END);
        file_ = f;
    } else {
        std::string error;
        file_ = open_for_writing(path, channels, rate, format, error);
        if (!file_) return {error};
    }
    path_ = path;
    channels_ = channels;
    format_ = format;
    return {};
}

FileStatus WavWriter::append(std::span<const float> interleaved) {
    if (!file_) return {describe(path_, "is not open")};
    // With 2 channels, 6 samples pass and 7 are refused before anything is written, so later
    // blocks stay aligned to their channels.
    if (interleaved.size() % static_cast<std::size_t>(channels_) != 0)
        return {describe(path_, "samples do not fill whole frames")};
    const std::string error = write_samples(static_cast<SNDFILE*>(file_), interleaved, format_);
    if (!error.empty()) return {describe(path_, error)};
    return {};
}

void WavWriter::flush() {
    if (!file_) return;
    auto* f = static_cast<SNDFILE*>(file_);
    // Brings the header's sizes up to date before syncing to disk; the file stays open for more
    // blocks.
    sf_command(f, SFC_UPDATE_HEADER_NOW, nullptr, 0);
    sf_write_sync(f);
}

void WavWriter::close() {
    if (!file_) return;
    sf_close(static_cast<SNDFILE*>(file_));
    // Makes a second close do nothing, which open and the destructor rely on.
    file_ = nullptr;
}

}  // namespace engine
