// An HTTP server on a free loopback port, listening on its own thread while a test runs. Routes
// are added as on any httplib server before start(); stop() ends it and waits for its thread, and
// an owner whose handlers use its other members calls it first in its own destructor.
#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>

namespace test_http {

class LoopbackHttp : public httplib::Server {
public:
    ~LoopbackHttp() override { stop(); }

    // Binds, listens and returns once the server runs.
    void start() {
        port_ = bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { listen_after_bind(); });
        for (int i = 0; i < 500 && !is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    void stop() {
        httplib::Server::stop();
        if (thread_.joinable()) thread_.join();
    }
    std::string url(std::string_view path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

private:
    int port_ = 0;
    std::thread thread_;
};

}  // namespace test_http
