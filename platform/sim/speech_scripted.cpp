/*
 * Plays a text script back as if it were recognised speech. All connections share the service's
 * script position and block record, so a second stream picks up the script where the first left
 * it. An audio block is recorded, may trigger the injected error, and otherwise advances the
 * script, whose next result goes out through the connection. Installing the service also hooks its
 * connection pump into the runtime.
 */
#include "platform/sim/speech_scripted.h"

#include <sstream>

#include "platform/scene.h"

namespace engine::sim {
namespace {

class ScriptedAuthenticator : public SpeechAuthenticator {
public:
    ScriptedAuthenticator(std::function<double()> clock, std::optional<double> ready_at)
        : clock_(std::move(clock)), ready_at_(ready_at) {}
    bool can_authenticate() const override { return ready_at_ && clock_() >= *ready_at_; }

private:
    std::function<double()> clock_;
    std::optional<double> ready_at_;
};

// Puts a space after every word, the last included; n must not exceed the number of words.
std::string join_words(const std::vector<std::string>& words, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += words[i] + ' ';
    return out;
}

}  // namespace

class ScriptedSpeech::Connection : public StreamingConnection {
public:
    Connection(std::shared_ptr<ScriptedSpeech> owner, StatusSink status)
        : StreamingConnection(std::move(status)), owner_(std::move(owner)) {}

private:
    void stream_started() override { owner_->listened_with.push_back(options()); }

    void recognise(const AudioBlock& block) override {
        ScriptedSpeech& s = *owner_;
        s.blocks.push_back(block);
        // The count covers the blocks of all streams, and the block that fails leaves the script
        // position where it was.
        if (s.error && static_cast<int>(s.blocks.size()) >= s.error->after_blocks) {
            // Copied first because the reset destroys the stored text; the reset makes the error
            // fire only once.
            const std::string text = s.error->text;
            s.error.reset();
            fail(text);
            return;
        }
        if (auto next = s.advance()) report(next->first, next->second);
    }

    void stream_ended() override {
        ++owner_->stops;
        if (auto partial = owner_->flush_partial()) report(*partial, true);
    }

    std::shared_ptr<ScriptedSpeech> owner_;
};

void ScriptedSpeech::set_transcript(std::string_view text) {
    utterances_.clear();
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (!words.empty()) utterances_.push_back(std::move(words));
    }
    utterance_ = 0;
    heard_ = 0;
}

// With "turn left" and one word per block, three blocks give "turn " and "turn left " as interim
// results, then "turn left " as the final one.
std::optional<std::pair<std::string, bool>> ScriptedSpeech::advance() {
    if (utterance_ >= utterances_.size()) return std::nullopt;
    const auto& words = utterances_[utterance_];
    if (heard_ >= words.size()) {
        ++utterance_;
        heard_ = 0;
        return std::pair{join_words(words, words.size()), true};
    }
    // A setting below 1 still moves one word, or the utterance would never finish; the upper bound
    // keeps join_words inside the list.
    heard_ = std::min(words.size(), heard_ + static_cast<std::size_t>(std::max(1, words_per_block)));
    return std::pair{join_words(words, heard_), false};
}

std::optional<std::string> ScriptedSpeech::flush_partial() {
    if (utterance_ >= utterances_.size() || heard_ == 0) return std::nullopt;
    std::string partial = join_words(utterances_[utterance_], heard_);
    // Skips the unheard rest of this utterance, so the next stream starts on the following one.
    ++utterance_;
    heard_ = 0;
    return partial;
}

std::shared_ptr<SpeechAuthenticator> ScriptedSpeech::authenticate(std::string api_key) {
    api_keys.push_back(api_key);
    std::optional<double> ready_at;
    // The moment is fixed here, so a later change of auth_delay affects new authenticators only.
    if (auth_delay && !(needs_key && api_key.empty())) ready_at = rt_.time().exact_time + *auth_delay;
    return std::make_shared<ScriptedAuthenticator>([this] { return rt_.time().exact_time; }, ready_at);
}

std::shared_ptr<SpeechConnection> ScriptedSpeech::connect(std::shared_ptr<SpeechAuthenticator> auth) {
    if (!auth) return nullptr;
    auto c = std::make_shared<Connection>(shared_from_this(), [this](const std::string& text) {
        if (status_logging) rt_.log().info(text);
    });
    pump_.add(c);
    connections.push_back(c);
    return c;
}

std::shared_ptr<ScriptedSpeech> install_scripted_speech(Runtime& rt) {
    auto s = std::make_shared<ScriptedSpeech>(rt);
    rt.provide<SpeechService>(s);
    ScriptedSpeech* raw = s.get();
    rt.add_pump([raw] { raw->pump(); });
    return s;
}

}  // namespace engine::sim
