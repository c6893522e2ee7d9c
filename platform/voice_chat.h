// The voice chat of the live rooms: while the client is in a room it captures the default
// microphone at 16 kHz mono in 20 ms frames, lets capture hooks see each frame before it is
// encoded and sent through the room, and plays what every other member sends on a speaker of
// that member (on its avatar, or a plain 2D one while it has none), on the game clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/scene.h"

namespace voice {

inline constexpr int capture_rate = 16000;
inline constexpr int frame_samples = capture_rate / 50;   // 20 ms
// No honest frame comes near this; a larger one is dropped wherever it is seen.
inline constexpr std::size_t frame_byte_limit = 4096;

// What a frame is on the wire: a sequence number, then the codec's bytes.
struct EncodedFrame {
    std::uint32_t sequence = 0;
    std::vector<float> samples;
};

// The codec behind the voice frames: 16-bit PCM, little-endian, after a 4-byte sequence number.
std::vector<std::uint8_t> encode_frame(std::uint32_t sequence, std::span<const float> samples);
// Nullopt when the bytes are empty, over the bound, shorter than the sequence number or do not
// hold whole samples.
std::optional<EncodedFrame> decode_frame(std::span<const std::uint8_t> bytes);

// The two diagnostic flags of the capture; the config key `voice_chat_recording` switches both
// on at start, and they are read again every frame.
struct Diagnostics {
    bool recording_diagnostics = false;
    bool raw_microphone_recording = false;
    bool both() const { return recording_diagnostics && raw_microphone_recording; }
};

// Sees each captured frame before it is encoded and sent; `stopped` when the capture stops.
class CaptureHook {
public:
    virtual ~CaptureHook() = default;
    virtual void frame(std::span<const float> samples, int rate, const Diagnostics& flags) = 0;
    virtual void stopped() = 0;
};

// A remote member's voice as this client plays it: every sample received, played from the
// first frame's arrival on at the capture rate.
class Speaker : public engine::Component {
public:
    int actor = 0;
    // False for the speaker of a member without an avatar.
    bool spatial = true;

    void add(std::span<const float> samples);
    const std::vector<float>& heard() const { return heard_; }
    std::uint32_t frames() const { return frames_; }
    // Seconds of the received voice that game time has played so far.
    double played_seconds() const;

private:
    std::vector<float> heard_;
    std::uint32_t frames_ = 0;
    double started_at_ = -1;
};

class VoiceChat {
public:
    virtual ~VoiceChat() = default;
    // Capture runs while started and in a room; it is started when installed.
    virtual void start() = 0;
    virtual void stop() = 0;
    // The capture's stop as the live rooms call it: closes what the hooks hold open.
    void stop_mic_voip() { stop(); }
    virtual bool capturing() const = 0;
    virtual Diagnostics& diagnostics() = 0;
    virtual void add_capture_hook(std::shared_ptr<CaptureHook> hook) = 0;
    // The speaker of a member: null while nothing of it was heard in this scene.
    virtual Speaker* speaker(int actor) const = 0;
    // Frames sent since the install.
    virtual std::uint32_t sent_frames() const = 0;
};

// Makes the runtime's voice chat over its Multiplayer and Microphone services, started, with
// both diagnostic flags as the configuration's `voice_chat_recording`.
std::shared_ptr<VoiceChat> install_voice_chat(engine::Runtime& rt);

}  // namespace voice
