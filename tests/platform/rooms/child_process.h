// A helper process of a test (the room server, a Redis server): started with a pipe on its
// standard input and output, its output lines kept, bounded in time, ended by its pid.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace rooms_test {

class ChildProcess {
public:
    // Starts `argv` and waits at most `ready_within` for an output line matching `ready`. At the
    // end it is asked to stop by closing its standard input, or at once by SIGTERM when
    // `stops_on_signal`; its pid ends it if it has not stopped 3 s later.
    ChildProcess(std::vector<std::string> argv, const std::regex& ready, std::chrono::milliseconds ready_within,
                 bool stops_on_signal = false);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The ready line's match; empty when the process never printed it.
    const std::smatch& ready_match() const { return ready_match_; }
    bool ready() const { return !ready_line_.empty(); }
    pid_t pid() const { return pid_; }
    std::vector<std::string> lines() const;
    bool printed(const std::string& fragment) const;
    // Waits at most `within` for a line holding `fragment`.
    bool wait_for_line(const std::string& fragment, std::chrono::milliseconds within) const;

private:
    void read_output(int fd);

    pid_t pid_ = -1;
    bool stops_on_signal_ = false;
    int stdin_fd_ = -1;
    std::thread reader_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::string> lines_;
    std::string ready_line_;
    std::smatch ready_match_;
};

// The room server on 127.0.0.1 with a port of its own, for `lifetime` seconds at most.
class RoomServer {
public:
    explicit RoomServer(int lifetime_seconds = 120, const std::string& redis_address = {});
    bool ready() const { return process_.ready(); }
    // "http://127.0.0.1:PORT"
    std::string url() const;
    const ChildProcess& process() const { return process_; }

private:
    ChildProcess process_;
};

// A Redis server on loopback that saves nothing.
class RedisServer {
public:
    RedisServer();
    bool ready() const { return process_ && process_->ready(); }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    int port_ = 0;
    std::optional<ChildProcess> process_;
};

// A port that was free a moment ago.
int free_loopback_port();

}  // namespace rooms_test
