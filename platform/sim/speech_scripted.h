// A scripted recogniser: it "hears" a transcript, one utterance per line. Each block it is handed
// grows the current utterance by a word as an interim result; the block after its last word
// gives the final result. Errors and slow authentication can be injected; the options of every
// stream and every block received are recorded.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud_speech.h"
#include "platform/runtime/speech_stream.h"

namespace engine {
class Runtime;
}

namespace engine::sim {

class ScriptedSpeech : public SpeechService, public std::enable_shared_from_this<ScriptedSpeech> {
public:
    explicit ScriptedSpeech(Runtime& rt) : rt_(rt) {}

    // What the recogniser will hear from now on.
    void set_transcript(std::string_view text);
    int words_per_block = 1;
    // Whether an API key is required; an empty key then never authenticates.
    bool needs_key = false;
    // Seconds of game time before a new authenticator can authenticate; never when unset.
    std::optional<float> auth_delay = 0.0f;
    // The error the stream reports once it has received this many blocks in all.
    struct InjectedError { int after_blocks; std::string text; };
    std::optional<InjectedError> error;

    // What was asked of it.
    std::vector<std::string> api_keys;
    std::vector<RecognitionOptions> listened_with;   // the options of every stream started
    std::vector<AudioBlock> blocks;                  // every block received, in order
    std::vector<std::weak_ptr<StreamingConnection>> connections;   // in the order made
    int stops = 0;
    bool status_logging = false;

    bool needs_api_key() const override { return needs_key; }
    std::shared_ptr<SpeechAuthenticator> authenticate(std::string api_key) override;
    std::shared_ptr<SpeechConnection> connect(std::shared_ptr<SpeechAuthenticator> auth) override;
    void enable_status_logging() override { status_logging = true; }

    void pump() { pump_.pump(); }

private:
    class Connection;
    // The next event the script gives for one more block: the words so far and whether they end
    // the utterance. Nothing once the script is spent.
    std::optional<std::pair<std::string, bool>> advance();
    std::optional<std::string> flush_partial();

    Runtime& rt_;
    std::vector<std::vector<std::string>> utterances_;
    std::size_t utterance_ = 0;
    std::size_t heard_ = 0;    // words of the current utterance heard so far
    ConnectionPump pump_;
};

std::shared_ptr<ScriptedSpeech> install_scripted_speech(Runtime& rt);

}  // namespace engine::sim
