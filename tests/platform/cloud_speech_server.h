// A loopback stand-in for the hosted speech service: its token endpoint and its recognition
// WebSocket over TLS with a certificate made for it, answering on a thread of its own from a
// script, and recording what it was sent.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cloud_test {

// How the token endpoint fails, when it does: it cuts the connection part-way through its
// answer, never answers, or sends its answer one byte a second.
enum class TokenFault { none, reset_mid_reply, stall, drip };

struct ServiceScript {
    std::string api_key = "k3y-Of-The-Test-0123456789abcdefghijklmnopqr";  // the key it accepts
    int expires_in = 3600;   // seconds, for every token it issues ("token-1", "token-2", ...)
    // Text messages sent after the n-th audio frame of a connection (counted from 1).
    std::map<int, std::vector<std::string>> after_frame;
    // The connection is cut, without a close frame, after this audio frame.
    std::optional<int> drop_after_frame;
    // The answer to a stop waits for `answer_stops()`; frames that come meanwhile are counted as
    // out of turn and not answered.
    bool hold_stop_answers = false;
    TokenFault token_fault = TokenFault::none;
};

struct Received {
    std::vector<std::string> token_bodies;
    std::vector<std::string> authorizations;   // of every WebSocket handshake, accepted or not
    std::vector<std::string> texts;            // text frames, in order
    std::vector<std::vector<std::uint8_t>> frames;   // audio frames, in order
    int out_of_turn = 0;                       // frames sent before a stop was answered
    int clean_closes = 0;                      // connections the client closed with a close frame
};

class FakeSpeechService {
public:
    explicit FakeSpeechService(ServiceScript script = {});
    ~FakeSpeechService();
    FakeSpeechService(const FakeSpeechService&) = delete;
    FakeSpeechService& operator=(const FakeSpeechService&) = delete;

    // "https://127.0.0.1:PORT": the service URL; its token endpoint is this and "/token".
    std::string url() const;
    // The PEM certificate it shows, made for 127.0.0.1 when the service starts; a client trusts
    // it only when told to.
    const std::string& certificate() const;
    Received received() const;
    // Answers the stops held so far.
    void answer_stops();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace cloud_test
