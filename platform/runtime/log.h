// The application log. Components write to it; tests and the runner read it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { info, warning, error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    void info(std::string text) { write(LogLevel::info, std::move(text)); }
    void warning(std::string text) { write(LogLevel::warning, std::move(text)); }
    void error(std::string text) { write(LogLevel::error, std::move(text)); }
    void write(LogLevel level, std::string text);

    const std::vector<LogEntry>& entries() const { return entries_; }
    std::vector<std::string> errors() const;
    // True when some entry contains `fragment`.
    bool contains(std::string_view fragment) const;
    std::size_t count(std::string_view fragment) const;
    void clear() { entries_.clear(); }

    // Called for every entry as it is written (the runner prints them).
    void set_echo(std::function<void(const LogEntry&)> echo) { echo_ = std::move(echo); }

private:
    std::vector<LogEntry> entries_;
    std::function<void(const LogEntry&)> echo_;
};

}  // namespace engine
