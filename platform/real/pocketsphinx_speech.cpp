#include "platform/real/pocketsphinx_speech.h"

#include <pocketsphinx.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "platform/runtime/speech_stream.h"
#include "platform/scene.h"

namespace engine::real {
namespace {

constexpr int model_rate = 16000;

// Filled pauses: ordinary words of the model's dictionary and language model (its noise
// dictionary holds only silence, noise and unintelligible speech). The cloud service reports them
// as the hesitation marker, and so does this recogniser.
const std::set<std::string, std::less<>> filled_pauses{"ah", "eh", "er", "hm", "hmm", "mm", "uh", "um"};

// Silence, breath and noise: not words.
bool is_non_word(std::string_view w) {
    return w.empty() || w.front() == '<' || w.front() == '[' || w.front() == '+';
}

// "word(2)" names the second pronunciation of "word".
std::string_view base_word(std::string_view w) {
    const auto paren = w.find('(');
    return paren == std::string_view::npos || paren == 0 ? w : w.substr(0, paren);
}

struct DecoderDeleter {
    void operator()(ps_decoder_t* ps) const { ps_free(ps); }
};
struct ConfigDeleter {
    void operator()(cmd_ln_t* c) const { cmd_ln_free_r(c); }
};

// One decoder, loaded on first use and shared by the connections of a service: loading the
// model is what costs, and one stream listens at a time.
class Decoder {
public:
    explicit Decoder(PocketsphinxModel model) : model_(std::move(model)) {}

    // The error when the model cannot be loaded.
    std::string load() {
        if (ps_) return {};
        arguments_ = {"rostrava", "-hmm", model_.acoustic_model.string(), "-lm", model_.language_model.string(),
                      "-dict", model_.dictionary.string(), "-logfn", "/dev/null"};
        for (const auto& [name, value] : pocketsphinx_settings()) arguments_.insert(arguments_.end(), {name, value});
        // The parsed configuration keeps pointers into these strings.
        argv_.clear();
        for (std::string& a : arguments_) argv_.push_back(a.data());
        argv_.push_back(nullptr);
        config_.reset(cmd_ln_parse_r(nullptr, ps_args(), static_cast<int32>(argv_.size()) - 1, argv_.data(), TRUE));
        if (config_) ps_.reset(ps_init(config_.get()));
        if (!ps_) return "the speech model in " + model_.acoustic_model.string() + " cannot be loaded";
        return {};
    }

    void start() {
        ps_start_utt(ps_.get());
        heard_speech_ = false;
        active_ = true;
    }
    enum class Heard { more, utterance_ended, failed };
    // Feeds 16 kHz samples.
    Heard feed(const std::vector<std::int16_t>& pcm) {
        if (ps_process_raw(ps_.get(), pcm.data(), pcm.size(), FALSE, FALSE) < 0) return Heard::failed;
        const bool in_speech = ps_get_in_speech(ps_.get()) != 0;
        if (in_speech) heard_speech_ = true;
        return heard_speech_ && !in_speech ? Heard::utterance_ended : Heard::more;
    }
    bool active() const { return active_; }
    // Ends the utterance and gives its words.
    std::string finish() {
        ps_end_utt(ps_.get());
        active_ = false;
        return words();
    }
    // The words of the best hypothesis so far.
    std::string words() {
        std::vector<std::string_view> heard;
        for (ps_seg_t* seg = ps_seg_iter(ps_.get()); seg; seg = ps_seg_next(seg)) heard.emplace_back(ps_seg_word(seg));
        return transcript_of(heard);
    }

private:
    PocketsphinxModel model_;
    std::vector<std::string> arguments_;
    std::vector<char*> argv_;
    std::unique_ptr<cmd_ln_t, ConfigDeleter> config_;
    std::unique_ptr<ps_decoder_t, DecoderDeleter> ps_;
    bool heard_speech_ = false;
    bool active_ = false;
};

class OfflineConnection : public StreamingConnection {
public:
    OfflineConnection(std::shared_ptr<Decoder> decoder, std::shared_ptr<OfflineConnection*> owner, StatusSink status)
        : StreamingConnection(std::move(status)), decoder_(std::move(decoder)), owner_(std::move(owner)) {}
    ~OfflineConnection() override {
        if (*owner_ == this) {
            decoder_->finish();
            *owner_ = nullptr;
        }
    }

private:
    void stream_started() override {
        // The decoder serves one stream: a stream still open elsewhere ends here.
        if (*owner_ && *owner_ != this) (*owner_)->stop_listening();
        if (const std::string error = decoder_->load(); !error.empty()) {
            fail(error);
            return;
        }
        if (decoder_->active()) decoder_->finish();
        *owner_ = this;
        decoder_->start();
        last_interim_.clear();
    }

    void recognise(const AudioBlock& block) override {
        const AudioClip& clip = *block.clip;
        if (!resampler_ || rate_ != clip.frequency()) {
            resampler_ = std::make_unique<Resampler>(clip.frequency(), model_rate);
            rate_ = clip.frequency();
        }
        mono_.clear();
        const auto channels = static_cast<std::size_t>(clip.channels());
        for (std::size_t f = 0; f < static_cast<std::size_t>(clip.samples()); ++f) {
            float sum = 0;
            for (std::size_t c = 0; c < channels; ++c) sum += clip.data()[f * channels + c];
            mono_.push_back(sum / static_cast<float>(channels));
        }
        at_16k_.clear();
        resampler_->push(mono_, at_16k_);
        pcm_.resize(at_16k_.size());
        std::transform(at_16k_.begin(), at_16k_.end(), pcm_.begin(), [](float v) {
            return static_cast<std::int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        });

        const Decoder::Heard heard = decoder_->feed(pcm_);
        if (heard == Decoder::Heard::failed) {
            decoder_->finish();
            *owner_ = nullptr;
            fail("the recogniser could not decode the audio");
            return;
        }
        // The decoder's voice detection knows where speech ends; of those ends, a pause is one in a
        // block that the options also count as silence, as the cloud service's client would.
        const bool silent = options().detect_silence && block.max_level < options().silence_threshold;
        if (heard == Decoder::Heard::utterance_ended && silent) {
            end_utterance();
            decoder_->start();
            return;
        }
        std::string interim = decoder_->words();
        if (!interim.empty() && interim != last_interim_) report(interim, false);
        last_interim_ = std::move(interim);
    }

    void stream_ended() override {
        if (*owner_ != this) return;
        end_utterance();
        *owner_ = nullptr;
    }

    void end_utterance() {
        const std::string final_words = decoder_->finish();
        if (!final_words.empty()) report(final_words, true);
        last_interim_.clear();
    }

    std::shared_ptr<Decoder> decoder_;
    std::shared_ptr<OfflineConnection*> owner_;   // the connection whose stream the decoder serves
    std::unique_ptr<Resampler> resampler_;
    int rate_ = 0;
    std::vector<float> mono_, at_16k_;
    std::vector<std::int16_t> pcm_;
    std::string last_interim_;
};

class OfflineAuthenticator : public SpeechAuthenticator {
public:
    bool can_authenticate() const override { return true; }
};

class OfflineSpeech : public SpeechService {
public:
    OfflineSpeech(Runtime& rt, PocketsphinxModel model)
        : rt_(rt), decoder_(std::make_shared<Decoder>(std::move(model))) {}

    bool needs_api_key() const override { return false; }
    std::shared_ptr<SpeechAuthenticator> authenticate(std::string) override {
        return std::make_shared<OfflineAuthenticator>();
    }
    std::shared_ptr<SpeechConnection> connect(std::shared_ptr<SpeechAuthenticator> auth) override {
        if (!auth) return nullptr;
        auto c = std::make_shared<OfflineConnection>(decoder_, owner_, [this](const std::string& text) {
            if (status_logging_) rt_.log().info(text);
        });
        pump_.add(c);
        return c;
    }
    void enable_status_logging() override { status_logging_ = true; }
    void pump() { pump_.pump(); }

private:
    Runtime& rt_;
    std::shared_ptr<Decoder> decoder_;
    std::shared_ptr<OfflineConnection*> owner_ = std::make_shared<OfflineConnection*>(nullptr);
    ConnectionPump pump_;
    bool status_logging_ = false;
};

}  // namespace

std::string transcript_of(const std::vector<std::string_view>& decoder_words) {
    std::string out;
    for (const std::string_view word : decoder_words) {
        const std::string_view w = base_word(word);
        if (filled_pauses.count(w)) out += std::string(hesitation_marker) + ' ';
        else if (!is_non_word(w)) out += std::string(w) + ' ';
    }
    return out;
}

// Dither: synthetic and gated audio holds long runs of exact zeros, in which the decoder without
// it hears filled pauses. Its seed is fixed so that a recording gives the same words on every run.
// Noise removal stays on: with dither, switching it off cost the bare decoder on the benchmark and
// moved our path by less than the spread between seeds; no other setting gained more than that
// spread either.
const std::vector<DecoderSetting>& pocketsphinx_settings() {
    static const std::vector<DecoderSetting> settings{{"-dither", "yes"}, {"-seed", "1"}};
    return settings;
}

PocketsphinxModel default_pocketsphinx_model() {
    const std::filesystem::path dir = std::filesystem::path(ROSTRAVA_POCKETSPHINX_MODELDIR) / "en-us";
    return {dir / "en-us", dir / "en-us.lm.bin", dir / "cmudict-en-us.dict"};
}

std::shared_ptr<SpeechService> install_offline_speech(Runtime& rt, PocketsphinxModel model) {
    auto s = std::make_shared<OfflineSpeech>(rt, std::move(model));
    rt.provide<SpeechService>(s);
    OfflineSpeech* raw = s.get();
    rt.add_pump([raw] { raw->pump(); });
    return s;
}

}  // namespace engine::real
