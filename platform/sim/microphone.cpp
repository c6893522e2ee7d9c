/*
 * Writes a fed sound into a capture clip as game time passes. A feed call sets the source, start
 * opens the clip and stamps the time, and each pump works out how many frames should exist by now
 * and draws the missing ones from the source. The count of written frames ties these together,
 * since position is derived from it. The clock set by install_microphone must be in place before
 * start, which reads it.
 */
#include "platform/sim/microphone.h"

#include <cmath>

#include "platform/scene.h"

namespace engine::sim {

FileStatus SimMicrophone::feed_file(const std::filesystem::path& wav) {
    const ClipResult loaded = read_wav(wav);
    if (!loaded) return {loaded.error};
    // A rate of a few hertz would make a feed of days once brought to the capture rate.
    if (FileStatus rate = check_recording_rate(wav, loaded.clip->frequency()); !rate) return rate;
    // Keeps the file's own rate here, because the capture rate may not be known before the first
    // start.
    const ClipPtr mono = resample_mono(*loaded.clip, loaded.clip->frequency());
    feed_samples(mono->data(), mono->frequency());
    return {};
}

void SimMicrophone::feed_samples(std::vector<float> mono, int rate) {
    signal_ = nullptr;
    feed_ = std::move(mono);
    feed_rate_ = rate;
    feed_at_ = 0;
    prepare_feed();
}

void SimMicrophone::feed_signal(std::function<float(double)> signal) {
    feed_.clear();
    signal_ = std::move(signal);
    signal_at_ = 0;
}

// Brings the rest of the fed samples to the capture rate once it is known.
void SimMicrophone::prepare_feed() {
    if (rate_ <= 0 || feed_rate_ <= 0 || feed_rate_ == rate_ || feed_at_ >= feed_.size()) return;
    // Only the unread part is converted, so reading restarts at 0 without repeating what was
    // already heard.
    std::vector<float> rest(feed_.begin() + static_cast<long>(feed_at_), feed_.end());
    const ClipPtr clip = AudioClip::from_samples("feed", std::move(rest), 1, feed_rate_);
    feed_ = resample_mono(*clip, rate_)->data();
    feed_rate_ = rate_;
    feed_at_ = 0;
}

bool SimMicrophone::is_device(std::string_view device) const {
    if (device.empty()) return !device_names.empty();
    for (const auto& d : device_names)
        if (d == device) return true;
    return false;
}

ClipPtr SimMicrophone::start(std::string_view device, bool looping, int length_seconds, int rate) {
    ++start_count_;
    if (no_clip || !is_device(device) || length_seconds <= 0 || rate <= 0) return nullptr;
    if (disconnect_at && clock_() >= *disconnect_at) return nullptr;
    clip_ = AudioClip::create("Microphone", length_seconds * rate, 1, rate);
    device_ = std::string(device);
    looping_ = looping;
    rate_ = rate;
    recording_ = true;
    started_at_ = clock_();
    written_ = 0;
    prepare_feed();
    return clip_;
}

int SimMicrophone::position(std::string_view) const {
    if (!clip_) return 0;
    // With a clip of 160000 frames and 170000 written, a looping capture stands at 10000; a
    // one-shot capture stays at 160000.
    return static_cast<int>(looping_ ? written_ % clip_->samples() : std::min<long>(written_, clip_->samples()));
}

bool SimMicrophone::is_recording(std::string_view) const { return recording_; }

void SimMicrophone::end(std::string_view) {
    recording_ = false;
    clip_.reset();
}

float SimMicrophone::next_sample() {
    // Signal time counts captured samples: at 16000 Hz, sample 8000 is evaluated at 0.5 seconds.
    if (signal_) return signal_(static_cast<double>(signal_at_++) / rate_);
    return feed_at_ < feed_.size() ? feed_[feed_at_++] : 0.0f;
}

void SimMicrophone::pump(double now) {
    if (!recording_ || !clip_) return;
    // Sound up to the moment of loss is still written below; the clip is kept, so position goes on
    // working.
    double until = now;
    if (disconnect_at && now >= *disconnect_at) {
        until = *disconnect_at;
        recording_ = false;
    }
    // A tiny allowance keeps whole numbers of frames from being lost to rounding.
    long target = static_cast<long>(std::floor((until - started_at_) * rate_ + 1e-6));
    if (!looping_) target = std::min<long>(target, clip_->samples());
    if (target <= written_) return;
    std::vector<float> heard(static_cast<std::size_t>(target - written_));
    for (float& v : heard) v = next_sample();
    clip_->set_data(heard, static_cast<int>(written_ % clip_->samples()));
    written_ = target;
    if (!looping_ && written_ >= clip_->samples()) recording_ = false;
}

std::shared_ptr<SimMicrophone> install_microphone(Runtime& rt) {
    auto mic = std::make_shared<SimMicrophone>();
    mic->clock_ = [&rt] { return rt.time().exact_time; };
    rt.provide<Microphone>(mic);
    SimMicrophone* raw = mic.get();
    // The pump reads the same clock as start, which the subtraction of the start time relies on.
    rt.add_pump([raw, &rt] { raw->pump(rt.time().exact_time); });
    return mic;
}

}  // namespace engine::sim
