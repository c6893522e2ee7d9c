// Streaming speech recognition: a service makes authenticators and connections; a connection
// takes audio blocks in capture order and reports interim and final transcripts. Every callback
// runs on the main loop (in the runtime's pump), never inside the call that handed a block over.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"

namespace engine {

// The marker a recogniser puts where the speaker hesitated ("uh", "um", ...).
inline constexpr std::string_view hesitation_marker = "%HESITATION";

struct SpeechAlternative {
    // Words separated by single spaces, with exactly one trailing space.
    std::string transcript;
    double confidence = 0;
};

struct SpeechResult {
    bool final = false;
    std::vector<SpeechAlternative> alternatives;
};

struct SpeechRecognitionEvent {
    std::vector<SpeechResult> results;
    bool has_final_result() const;
};

struct SpeakerLabel {
    int speaker = 0;
    double from = 0, to = 0;
    double confidence = 0;
    bool final = false;
};

struct SpeakerLabelsEvent {
    std::vector<SpeakerLabel> labels;
};

// What the recogniser is asked for. The defaults are the service's own; callers set each one.
struct RecognitionOptions {
    bool detect_silence = false;
    // Blocks whose peak level lies below it count as silence.
    float silence_threshold = 0;
    bool word_confidence = false;
    bool timestamps = false;
    int max_alternatives = 1;
    bool interim_results = false;
    int inactivity_timeout = 30;     // seconds; -1: none
    bool profanity_filter = true;
    bool smart_formatting = false;
    bool speaker_labels = false;
    std::optional<float> word_alternatives_threshold;
};

// One block of captured audio and its peak level (0 to 1).
struct AudioBlock {
    ClipPtr clip;
    float max_level = 0;
};

class SpeechAuthenticator {
public:
    virtual ~SpeechAuthenticator() = default;
    // False while credentials are still being exchanged; asked again later.
    virtual bool can_authenticate() const = 0;
};

using RecognizeCallback = std::function<void(const SpeechRecognitionEvent&)>;
using SpeakerCallback = std::function<void(const SpeakerLabelsEvent&)>;
using SpeechErrorCallback = std::function<void(const std::string&)>;

class SpeechConnection {
public:
    virtual ~SpeechConnection() = default;
    virtual void set_service_url(std::string url) = 0;
    virtual void set_streaming_multipart(bool on) = 0;
    virtual RecognitionOptions& options() = 0;

    // Starts a recognition stream with the options as they stand. False when already listening.
    virtual bool start_listening(RecognizeCallback on_result, SpeakerCallback on_speaker,
                                 SpeechErrorCallback on_error) = 0;
    // Hands over the next block; ignored unless listening.
    virtual void on_listen(const AudioBlock& block) = 0;
    virtual bool is_listening() const = 0;
    // Ends the stream; results of audio already handed over may still arrive.
    virtual void stop_listening() = 0;
};

class SpeechService {
public:
    virtual ~SpeechService() = default;
    // Whether an API key is needed (an empty key cannot authenticate such a service).
    virtual bool needs_api_key() const = 0;
    virtual std::shared_ptr<SpeechAuthenticator> authenticate(std::string api_key) = 0;
    virtual std::shared_ptr<SpeechConnection> connect(std::shared_ptr<SpeechAuthenticator> auth) = 0;
    // Status messages of the client go to the runtime log from now on.
    virtual void enable_status_logging() = 0;
};

// Words of `text` separated by single spaces, with one trailing space ("" when it has none).
std::string format_transcript(std::string_view text);

}  // namespace engine
