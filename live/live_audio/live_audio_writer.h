// The live-audio writer: a hook of the voice chat's capture that writes the local member's voice
// to "voip_audio/live_training_speech" + n + ".wav" of the data folder (32-bit float, one channel,
// the capture's rate) while both diagnostic flags are on, appending and flushing every frame so
// that the file on disk is always whole. One writer serves a run, so one file runs on across
// the rooms of a meeting while recording stays on.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio_files.h"
#include "platform/voice_chat.h"

namespace engine {
class Log;
class Runtime;
}  // namespace engine

namespace live {

class LiveAudioWriter : public voice::CaptureHook {
public:
    LiveAudioWriter(std::filesystem::path data_folder, engine::Log& log);

    void frame(std::span<const float> samples, int rate, const voice::Diagnostics& flags) override;
    void stopped() override { close(); }
    // The next frame recorded opens the next free number.
    void close();
    bool is_open() const { return open_; }

private:
    bool open(int rate);

    std::filesystem::path folder_;
    engine::Log& log_;
    engine::WavWriter wav_;
    bool open_ = false;
    bool failed_ = false;   // until recording is switched off, a file that cannot be written is not retried
};

std::filesystem::path live_audio_folder(const std::filesystem::path& data_folder);
std::filesystem::path live_audio_file(const std::filesystem::path& data_folder, int n);

// The run's writer, installed on the voice chat at the first call.
LiveAudioWriter& live_audio_writer(engine::Runtime& rt);

}  // namespace live
