/*
 * Turns captured voice frames into numbered WAV files, opening one at the first frame that has
 * both flags on and closing it when either goes off. `open_` and `failed_` carry the state from
 * frame to frame, so a failure is logged once instead of at every frame.
 */
#include "live/live_audio/live_audio_writer.h"

#include "platform/files.h"
#include "platform/scene.h"

namespace live {

std::filesystem::path live_audio_folder(const std::filesystem::path& data_folder) { return data_folder / "voip_audio"; }

std::filesystem::path live_audio_file(const std::filesystem::path& data_folder, int n) {
    return live_audio_folder(data_folder) / ("live_training_speech" + std::to_string(n) + ".wav");
}

LiveAudioWriter::LiveAudioWriter(std::filesystem::path data_folder, engine::Log& log)
    : folder_(std::move(data_folder)), log_(log) {}

void LiveAudioWriter::frame(std::span<const float> samples, int rate, const voice::Diagnostics& flags) {
    if (!flags.both()) {
        close();
        // Only a frame with a flag off clears the failure; stopped() closes the file but leaves
        // `failed_` as it is.
        failed_ = false;
        return;
    }
    if (failed_ || (!open_ && !open(rate))) return;
    if (auto written = wav_.append(samples); !written) {
        log_.error("The live audio could not be written: " + written.error);
        close();
        failed_ = true;
        return;
    }
    wav_.flush();
}

// The first number past the files already there that names no file: a number freed by a
// deletion is never written over a kept recording.
bool LiveAudioWriter::open(int rate) {
    std::error_code ec;
    std::filesystem::create_directories(live_audio_folder(folder_), ec);
    // If 0 and 2 remain after 1 was deleted, the count gives 2, which exists, so the new file gets
    // 3.
    int n = static_cast<int>(engine::list_files(live_audio_folder(folder_)).size());
    while (std::filesystem::exists(live_audio_file(folder_, n), ec)) ++n;
    if (auto opened = wav_.open(live_audio_file(folder_, n), 1, rate, engine::WavFormat::float32); !opened) {
        log_.error("The live audio could not be written: " + opened.error);
        failed_ = true;
        return false;
    }
    open_ = true;
    return true;
}

void LiveAudioWriter::close() {
    wav_.close();
    open_ = false;
}

namespace {

struct InstalledWriter {
    std::shared_ptr<LiveAudioWriter> writer;
};

}  // namespace

LiveAudioWriter& live_audio_writer(engine::Runtime& rt) {
    auto& installed = rt.per_runtime<InstalledWriter>();
    if (!installed.writer) {
        installed.writer = std::make_shared<LiveAudioWriter>(rt.data_folder(), rt.log());
        // The hook is added only when the writer is made, so the voice chat must be installed
        // before the first call for frames to reach it.
        if (auto* chat = rt.find_service<voice::VoiceChat>()) chat->add_capture_hook(installed.writer);
    }
    return *installed.writer;
}

}  // namespace live
