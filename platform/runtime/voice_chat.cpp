// The voice chat: capture from the default microphone into a looping clip, cut into frames as
// the clip fills, each frame shown to the hooks and then sent; received frames go to the
// sender's speaker.
#include <algorithm>
#include <map>

#include "platform/config.h"
#include "platform/microphone.h"
#include "platform/multiplayer.h"
#include "platform/voice_chat.h"

namespace voice {

void Speaker::add(std::span<const float> samples) {
    // The first samples fix the start of playback, which played_seconds() measures from. A
    // negative value means nothing has been received.
    if (started_at_ < 0) started_at_ = time().exact_time;
    heard_.insert(heard_.end(), samples.begin(), samples.end());
    ++frames_;
}

// Playback is reckoned, not measured: the time since the first frame, limited by the audio
// received. With 0.5 s received, it gives 0.3 after 0.3 s and stays at 0.5 after 2 s.
double Speaker::played_seconds() const {
    if (started_at_ < 0) return 0;
    const double received = static_cast<double>(heard_.size()) / capture_rate;
    return std::min(received, time().exact_time - started_at_);
}

namespace {

// Length of the looping clip, and so the longest gap between two pumps that send_captured() can
// measure.
constexpr int capture_clip_seconds = 1;

// Capture is driven wholly by pump(), which starts or ends it as the wish to talk, the service and
// the room change. Talking is wanted from the outset, so joining a room is enough to begin.
// Receiving does not depend on start() or stop().
class RoomVoiceChat final : public VoiceChat {
public:
    explicit RoomVoiceChat(engine::Runtime& rt) : rt_(rt) {
        flags_.recording_diagnostics = flags_.raw_microphone_recording = rt.config().voice_chat_recording;
    }

    void start() override { started_ = true; }
    void stop() override {
        started_ = false;
        end_capture();
    }
    bool capturing() const override { return capturing_; }
    Diagnostics& diagnostics() override { return flags_; }
    void add_capture_hook(std::shared_ptr<CaptureHook> hook) override { hooks_.push_back(std::move(hook)); }
    // Numbering starts at 0 and goes on across captures, so the next sequence number is also the
    // count of frames handed over for sending.
    std::uint32_t sent_frames() const override { return sequence_; }

    // The map holds weak references, so it does not keep a holder alive. A holder that is gone or
    // marked for destruction counts as no speaker, and its stale entry stays until speaker_for()
    // replaces it.
    Speaker* speaker(int actor) const override {
        auto it = speakers_.find(actor);
        if (it == speakers_.end()) return nullptr;
        auto o = it->second.lock();
        return o && !o->marked_for_destroy() ? o->get<Speaker>() : nullptr;
    }

    void pump() {
        auto* mp = rt_.find_service<rooms::Multiplayer>();
        // The service may appear after this object is made, so each pump looks for it until the
        // receiver has been set once.
        if (mp && !receiving_) {
            mp->set_voice_receiver([this](int actor, std::span<const std::uint8_t> bytes) { receive(actor, bytes); });
            receiving_ = true;
        }
        const bool wanted = started_ && mp && mp->in_room();
        if (!wanted) {
            end_capture();
            return;
        }
        if (!capturing_) begin_capture();
        // The flag is tested again because begin_capture() can fail. It is then tried again at the
        // next pump.
        if (capturing_) send_captured(*mp);
    }

private:
    void begin_capture() {
        auto* mic = rt_.find_service<engine::Microphone>();
        clip_ = mic ? mic->start("", true, capture_clip_seconds, capture_rate) : nullptr;
        if (!clip_) {
            // A failed start is repeated at each pump, so the warning is given only once.
            if (!warned_) rt_.log().warning("the voice chat has no microphone to capture");
            warned_ = true;
            return;
        }
        capturing_ = true;
        // Reading starts at the microphone's present position, so what the clip holds from before
        // is not sent.
        read_at_ = mic->position("");
        pending_.clear();
    }

    void end_capture() {
        // pump() comes here whenever talking is not wanted. This test keeps the hooks' stopped()
        // to one call for each capture, and clearing the flag first also covers a hook that calls
        // stop() from there.
        if (!capturing_) return;
        capturing_ = false;
        if (auto* mic = rt_.find_service<engine::Microphone>()) mic->end("");
        clip_.reset();
        pending_.clear();
        for (const auto& h : hooks_) rt_.guard([&] { h->stopped(); });
    }

    void send_captured(rooms::Multiplayer& mp) {
        auto* mic = rt_.find_service<engine::Microphone>();
        if (!mic || !mic->is_recording("")) {
            rt_.log().warning("the voice chat lost its microphone");
            end_capture();
            return;
        }
        const int length = clip_->samples();
        const int at = mic->position("");
        // The added length handles the clip's wrap. With a length of 16000, a last read at 15800
        // and the microphone now at 200, the sum is 400 % 16000, so 400 samples are fresh. Equal
        // positions give 0.
        const int fresh = (at - read_at_ + length) % length;
        if (fresh > 0) {
            std::vector<float> samples(static_cast<std::size_t>(fresh));
            clip_->get_data(samples, read_at_);
            pending_.insert(pending_.end(), samples.begin(), samples.end());
            read_at_ = at;
        }
        std::size_t used = 0;
        // Only whole frames leave. With two and a half frames pending, two are sent and the half
        // waits for the next pump. Hooks run before encoding, so they see the samples as captured.
        for (; pending_.size() - used >= frame_samples; used += frame_samples) {
            const std::span<const float> frame(pending_.data() + used, frame_samples);
            for (const auto& h : hooks_) rt_.guard([&] { h->frame(frame, capture_rate, flags_); });
            mp.send_voice(encode_frame(sequence_++, frame));
        }
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
    }

    void receive(int actor, std::span<const std::uint8_t> bytes) {
        auto frame = decode_frame(bytes);
        if (!frame) {
            rt_.log().warning("a misshapen voice frame of actor " + std::to_string(actor) + " was dropped");
            return;
        }
        // The frame's sequence number is not looked at: samples are added in the order in which
        // frames arrive.
        speaker_for(actor).add(frame->samples);
    }

    // On the member's avatar once it has one; until then a plain 2D speaker of its own.
    Speaker& speaker_for(int actor) {
        Speaker* current = speaker(actor);
        auto* mp = rt_.find_service<rooms::Multiplayer>();
        const auto avatars = mp ? mp->spawns_of(actor) : std::vector<engine::Object*>{};
        // A plain speaker serves only until the first avatar appears, then it is destroyed and its
        // samples go with it. A spatial one is kept as long as its holder lives.
        if (current && (current->spatial || avatars.empty())) return *current;
        if (current) rt_.destroy(current->object());
        engine::Object& holder = avatars.empty() ? rt_.create("voice_speaker" + std::to_string(actor)) : *avatars.front();
        // The avatar may already carry a Speaker, which is reused rather than doubled.
        Speaker* s = holder.get<Speaker>();
        if (!s) s = &holder.add<Speaker>();
        s->actor = actor;
        s->spatial = !avatars.empty();
        speakers_[actor] = holder.weak_from_this();
        return *s;
    }

    engine::Runtime& rt_;
    Diagnostics flags_;
    bool started_ = true;
    bool capturing_ = false;
    bool receiving_ = false;
    bool warned_ = false;
    engine::ClipPtr clip_;
    int read_at_ = 0;
    std::vector<float> pending_;
    std::uint32_t sequence_ = 0;
    std::vector<std::shared_ptr<CaptureHook>> hooks_;
    std::map<int, std::weak_ptr<engine::Object>> speakers_;
};

}  // namespace

std::shared_ptr<VoiceChat> install_voice_chat(engine::Runtime& rt) {
    auto chat = std::make_shared<RoomVoiceChat>(rt);
    rt.provide<VoiceChat>(chat);
    // The pump holds a plain pointer, so the chat must stay alive through its shared owners for as
    // long as the pump can run.
    RoomVoiceChat* raw = chat.get();
    rt.add_pump([raw] { raw->pump(); });
    return chat;
}

}  // namespace voice
