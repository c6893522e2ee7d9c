// The network side of the cloud recogniser: one thread per service that runs the token requests
// and the WebSockets. Every callback given here runs on that thread; the caller hands what it
// learns to the main loop.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/real/cloud_speech_protocol.h"

namespace engine::real::cloud {

struct HttpReply {
    std::string error;   // set when no answer came
    int status = 0;
    std::string body;
};

struct SocketEvents {
    std::function<void()> opened;
    std::function<void(std::string text, bool binary)> message;
    // Empty: closed as asked; otherwise what ended it.
    std::function<void(std::string problem)> closed;
};

class Socket {
public:
    virtual ~Socket() = default;
    // Frames go in the order given, also those handed over before the socket is open.
    virtual void send_text(std::string text) = 0;
    virtual void send_binary(std::vector<std::uint8_t> bytes) = 0;
    // Once `delay` has passed (at once for zero) and all queued frames are sent, the socket
    // closes. A later call may bring the close forward.
    virtual void close_after(std::chrono::milliseconds delay) = 0;
};

class Network {
public:
    // Servers must show a certificate from an authority the system trusts or, when given, from
    // one of `extra_authorities_pem`. A connection, with its TLS handshake and (for a token
    // request) the whole exchange, must be done within `timeout`.
    Network(const std::string& extra_authorities_pem, std::chrono::milliseconds timeout);
    ~Network();
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    // POSTs a URL-encoded form.
    void post_form(const Endpoint& to, std::string body, std::function<void(HttpReply)> done);
    // Opens a WebSocket with the token as its bearer credential.
    std::shared_ptr<Socket> open_socket(const Endpoint& to, std::string bearer_token, SocketEvents events);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::real::cloud
