// The runtime's network thread: it runs the cloud recogniser's token requests and WebSockets over
// TLS and the room service's plain JSON requests and WebSocket. Every callback given here runs on
// that thread; the caller hands what it learns to the main loop.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/real/cloud_speech_protocol.h"

namespace engine {
class Runtime;
}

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
    // Closes at once after the queued frames; the socket is down within `limit` whatever the
    // server does, and `closed` reports it.
    virtual void close_within(std::chrono::milliseconds limit) = 0;
};

class Network {
public:
    // Servers must show a certificate from an authority the system trusts or, when given, from
    // one of `extra_authorities_pem`.
    explicit Network(const std::string& extra_authorities_pem = {});
    ~Network();
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    // POSTs a URL-encoded form; the connection, its TLS handshake and the whole exchange must be
    // done within `timeout`.
    void post_form(const Endpoint& to, std::string body, std::chrono::milliseconds timeout,
                   std::function<void(HttpReply)> done);
    // Opens a WebSocket with the token as its bearer credential; the connection and its TLS
    // handshake must be done within `connect_timeout`.
    std::shared_ptr<Socket> open_socket(const Endpoint& to, std::string bearer_token, SocketEvents events,
                                        std::chrono::milliseconds connect_timeout);
    // Adds an authority that TLS servers may show from now on.
    void trust(const std::string& authority_pem);

    // Plain HTTP with JSON answers of at most 64 KiB, and a plain WebSocket whose messages may be
    // at most `read_limit` bytes (0: Beast's default); `service` names the other end in problems.
    void get_json(const Endpoint& to, std::chrono::milliseconds timeout, std::function<void(HttpReply)> done);
    void post_json(const Endpoint& to, std::string body, std::chrono::milliseconds timeout,
                   std::function<void(HttpReply)> done);
    std::shared_ptr<Socket> open_plain_socket(const Endpoint& to, std::string service, std::size_t read_limit,
                                              SocketEvents events);

private:
    void spawn_json(const Endpoint& to, int verb, std::string body, std::chrono::milliseconds timeout,
                    std::function<void(HttpReply)> done);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The one network thread of a runtime, made on first use and shared by its real back-ends.
std::shared_ptr<Network> network_of(Runtime& rt);

}  // namespace engine::real::cloud
