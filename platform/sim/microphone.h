// A simulated microphone: a capture clip written as game time passes, from what is fed to it
// (a WAV file, samples or a generated signal; silence once that ends), with failures to inject.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio_files.h"
#include "platform/microphone.h"

namespace engine {
class Runtime;
}

namespace engine::sim {

class SimMicrophone : public Microphone {
public:
    // The device names it offers; the first is the default microphone.
    std::vector<std::string> device_names{"Simulated Microphone"};
    // Injected failures: start gives no clip; the device is lost at this game time.
    bool no_clip = false;
    std::optional<double> disconnect_at;

    // What the microphone hears from the next captured sample on (mono, at a rate of
    // check_feed_rate: it is resampled to the capture rate). Returns the error when the file
    // cannot be used.
    FileStatus feed_file(const std::filesystem::path& wav);
    void feed_samples(std::vector<float> mono, int rate);
    // A signal of game time since it was fed (seconds), evaluated at each captured sample.
    void feed_signal(std::function<float(double)> signal);

    std::vector<std::string> devices() const override { return device_names; }
    ClipPtr start(std::string_view device, bool looping, int length_seconds, int rate) override;
    int position(std::string_view device) const override;
    bool is_recording(std::string_view device) const override;
    void end(std::string_view device) override;

    // Writes what was heard up to game time `now` into the clip (run in the pump).
    void pump(double now);
    // Starts so far (for tests and the runner).
    int start_count() const { return start_count_; }

private:
    bool is_device(std::string_view device) const;
    float next_sample();
    void prepare_feed();

    std::function<double()> clock_;
    friend std::shared_ptr<SimMicrophone> install_microphone(Runtime& rt);

    // The fed sound: samples at `feed_rate_` (resampled to the capture rate on first use), or a signal.
    std::vector<float> feed_;
    int feed_rate_ = 0;
    std::size_t feed_at_ = 0;
    std::function<float(double)> signal_;
    long signal_at_ = 0;

    ClipPtr clip_;
    std::string device_;
    bool looping_ = false;
    bool recording_ = false;
    int rate_ = 0;
    double started_at_ = 0;
    long written_ = 0;   // frames written since the start
    int start_count_ = 0;
};

std::shared_ptr<SimMicrophone> install_microphone(Runtime& rt);

}  // namespace engine::sim
