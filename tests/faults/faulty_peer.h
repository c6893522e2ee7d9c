// A loopback peer that fails the way broken servers and networks do, on a thread of its own:
// it resets the connection part-way through its reply, stalls, drips its reply one byte a
// second, or takes the connection and never says a word (so a TLS handshake never finishes).
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace faults {

enum class Fault { reset_mid_reply, stall, drip, silent };

inline const char* name_of(Fault f) {
    switch (f) {
    case Fault::reset_mid_reply: return "reset mid-reply";
    case Fault::stall: return "stall";
    case Fault::drip: return "drip";
    case Fault::silent: return "silent";
    }
    return "";
}

class FaultyPeer {
public:
    explicit FaultyPeer(Fault fault) : fault_(fault), listener_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(listener_, 16) == 0 &&
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~FaultyPeer() {
        stopping_ = true;
        thread_.join();
        for (const int fd : connections_) ::close(fd);
        ::close(listener_);
    }
    FaultyPeer(const FaultyPeer&) = delete;
    FaultyPeer& operator=(const FaultyPeer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& scheme, const std::string& path = "/") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }
    int connections() const { return accepted_; }

private:
    static constexpr const char* reply_head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 100000\r\n\r\n";

    bool readable(int fd, int ms) const {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, ms) > 0;
    }

    void serve() {
        auto next_drip = std::chrono::steady_clock::now();
        while (!stopping_) {
            if (readable(listener_, 20)) {
                const int fd = ::accept(listener_, nullptr, nullptr);
                if (fd >= 0) {
                    ++accepted_;
                    connections_.push_back(fd);
                    answer(fd);
                }
            }
            if (fault_ == Fault::drip && std::chrono::steady_clock::now() >= next_drip) {
                next_drip += std::chrono::seconds(1);
                for (const int fd : connections_) (void)::send(fd, "x", 1, MSG_NOSIGNAL);
            }
        }
    }

    // What a new connection gets at once; the drip goes on from serve().
    void answer(int fd) {
        if (fault_ == Fault::silent) return;
        // The request comes first: a reply before it would be a different fault.
        char request[4096];
        if (readable(fd, 2000)) (void)::recv(fd, request, sizeof request, 0);
        if (fault_ == Fault::stall) return;
        const std::string head = reply_head;
        (void)::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
        if (fault_ != Fault::reset_mid_reply) return;
        const std::string part(1000, 'x');
        (void)::send(fd, part.data(), part.size(), MSG_NOSIGNAL);
        const linger abort_on_close{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort_on_close, sizeof abort_on_close);
        ::close(fd);
        connections_.pop_back();
    }

    Fault fault_;
    int listener_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> accepted_{0};
    std::vector<int> connections_;   // touched on the peer's thread only, until it ends
    std::thread thread_;
};

}  // namespace faults
