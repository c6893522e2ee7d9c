#include "platform/runtime/log.h"

#include <algorithm>

#include "platform/text.h"

namespace engine {

// Log lines quote outside text (replies, file names, typed words): kept as valid UTF-8.
void Log::write(LogLevel level, std::string text) {
    entries_.push_back({level, valid_utf8(text)});
    if (echo_) echo_(entries_.back());
}

std::vector<std::string> Log::errors() const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.level == LogLevel::error) out.push_back(e.text);
    return out;
}

bool Log::contains(std::string_view fragment) const { return count(fragment) > 0; }

std::size_t Log::count(std::string_view fragment) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace engine
