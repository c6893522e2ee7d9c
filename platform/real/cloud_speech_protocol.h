// The messages of the hosted speech service and its token endpoint, apart from any network:
// what the client sends (start and stop messages, PCM frames, the token form) and what it makes
// of the answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/audio.h"
#include "platform/cloud_speech.h"

namespace engine::real::cloud {

// Where an https or wss URL leads.
struct Endpoint {
    std::string host;
    std::string port;
    std::string target;   // path and query, at least "/"
};

// The endpoint of an https or wss URL, or the error text: nothing else may carry the key or
// the token.
std::variant<Endpoint, std::string> parse_endpoint(std::string_view url);

// The form body of the token request.
std::string token_request_body(std::string_view api_key);

struct Token {
    std::string access_token;
    double expires_in = 0;   // seconds
};
struct TokenProblem {
    std::string text;
    bool refused = false;   // the key was turned down: asking again cannot help
};
// The token in an answer of the token endpoint, or what is wrong with the answer.
std::variant<Token, TokenProblem> parse_token_answer(int http_status, std::string_view body);

std::string start_message(const RecognitionOptions& options, int rate, int channels);
std::string stop_message();
// The clip's samples as 16-bit little-endian PCM, channels interleaved as they stand.
std::vector<std::uint8_t> pcm16le(const AudioClip& clip);

struct Listening {};
struct ServiceError {
    std::string text;
};
// A message from the service: the service is listening, an event of results, or an error (the
// service's own, or what was wrong with the message).
using ServiceMessage = std::variant<Listening, SpeechRecognitionEvent, ServiceError>;
ServiceMessage parse_service_message(std::string_view text);

}  // namespace engine::real::cloud
