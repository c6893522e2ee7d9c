// The device's stored settings: typed values by key, kept in one JSON file in the data folder.
// Written at the end of any frame that changed them, by an atomic replace. A damaged file is
// set aside (renamed, with a log line) and the store starts empty. Texts and keys are kept as valid
// UTF-8: an invalid sequence is stored as U+FFFD.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Log;

class Settings {
public:
    Settings(std::filesystem::path file, Log& log);

    // A missing key, or a key holding another type, reads as the default.
    int get_int(std::string_view key, int fallback = 0) const;
    float get_float(std::string_view key, float fallback = 0) const;
    std::string get_string(std::string_view key, std::string fallback = {}) const;
    // Always `size` entries: missing ones read as empty.
    std::vector<std::string> get_string_array(std::string_view key, std::size_t size) const;

    void set_int(std::string_view key, int v);
    void set_float(std::string_view key, float v);
    void set_string(std::string_view key, std::string v);
    void set_string_array(std::string_view key, std::vector<std::string> v);

    bool has(std::string_view key) const;
    void remove(std::string_view key);
    void remove_all();

    // Writes the file when something changed since the last write.
    void flush();
    // The last write failed, and what changed since is not on disk.
    bool write_failed() const { return write_failed_; }
    bool changed() const { return changed_; }
    const std::filesystem::path& file() const { return file_; }

    using Value = std::variant<int, float, std::string, std::vector<std::string>>;
    const std::map<std::string, Value, std::less<>>& values() const { return values_; }

private:
    void load();
    void set(std::string_view key, Value v);

    std::filesystem::path file_;
    Log& log_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
    bool write_failed_ = false;
};

}  // namespace engine
