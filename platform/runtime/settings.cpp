/*
 * Keeps settings in memory as a map from key to typed value and mirrors that map in one JSON file.
 * The constructor reads the file through load, which either takes every entry or, on damage, moves
 * the file aside and starts empty. Setters and removals touch only the map and raise changed_;
 * flush writes the whole map when that flag is up, so a change reaches the disk no earlier than
 * the next flush. Text is brought to valid UTF-8 on its way into the map, because the JSON writer
 * refuses anything else.
 */
#include "platform/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/runtime/log.h"
#include "platform/text.h"

namespace engine {
namespace {

using nlohmann::json;

// On disk each value is tagged with its type: {"key": {"int": 3}}.
json encode(const Settings::Value& v) {
    // The tags written here must stay in step with those decode tests: one unknown tag makes the
    // next load reject the whole file. The last branch takes whatever type is left, so a new
    // alternative needs its own branch before it.
    return std::visit(
        [](const auto& x) -> json {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, int>) return json{{"int", x}};
            else if constexpr (std::is_same_v<T, float>) return json{{"float", x}};
            else if constexpr (std::is_same_v<T, std::string>) return json{{"string", x}};
            else return json{{"strings", x}};
        },
        v);
}

// A stored whole number outside the int range is damage, not a value to truncate.
int whole_number(const json& v) {
    constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // The parser holds a non-negative number as unsigned and a negative one as signed, so each is
    // compared in its own type. 3000000000 is above 2147483647 and fails. Reading
    // 18446744073709551615 as signed would turn it into -1, which would wrongly pass.
    const bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)
                                             : v.get<std::int64_t>() >= lo && v.get<std::int64_t>() <= hi;
    if (!fits) throw std::runtime_error("a whole number is out of range");
    return v.get<int>();
}

Settings::Value decode(const json& j) {
    // Exactly one member is required, so begin() is valid below and the tag is unambiguous.
    if (!j.is_object() || j.size() != 1) throw std::runtime_error("a value is not a tagged object");
    const std::string& tag = j.begin().key();
    const json& v = j.begin().value();
    // The tag and the JSON type must agree: {"int": 3.0} is a floating-point number to the parser,
    // matches no branch and ends in the throw at the bottom.
    if (tag == "int" && v.is_number_integer()) return whole_number(v);
    // A number beyond the float range would load as infinity and be written back as null,
    // which no later start could read.
    if (tag == "float" && v.is_number() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max())
        return v.get<float>();
    if (tag == "string" && v.is_string()) return v.get<std::string>();
    // An element that is not a string makes get throw, and load treats that like any other damage.
    if (tag == "strings" && v.is_array()) return v.get<std::vector<std::string>>();
    throw std::runtime_error("a value has an unknown type");
}

// write may take fewer bytes than it was offered, so the loop goes on from `done`: if the first
// call takes 4096 of 5000 bytes, the next one offers the remaining 904.
void write_all(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) throw std::runtime_error("write failed");
        done += static_cast<std::size_t>(n);
    }
}

// Counts up from 1 to the first unused name, so copies set aside earlier are kept: with .damaged-1
// and .damaged-2 present the result ends in .damaged-3.
std::filesystem::path free_aside_name(const std::filesystem::path& file) {
    for (int i = 1;; ++i) {
        auto candidate = file;
        candidate += ".damaged-" + std::to_string(i);
        if (!std::filesystem::exists(candidate)) return candidate;
    }
}

}  // namespace

Settings::Settings(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) { load(); }

void Settings::load() {
    std::error_code ec;
    // No file is the normal state before the first flush: the map stays empty and nothing is
    // logged.
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        const json doc = json::parse(text.str());
        if (!doc.is_object()) throw std::runtime_error("the file is not an object");
        for (const auto& [key, v] : doc.items()) values_[key] = decode(v);
    } catch (const std::exception& e) {
        // decode can throw after some entries are already stored, so those are dropped: a damaged
        // file is never half loaded.
        values_.clear();
        const auto aside = free_aside_name(file_);
        // The error_code form keeps a failed rename from throwing out of the constructor; the
        // outcome goes into the log message instead.
        std::filesystem::rename(file_, aside, ec);
        const std::string where = ec ? "they could not be set aside (" + ec.message() + ")"
                                     : "set aside as " + aside.filename().string();
        log_.error("Stored settings were damaged (" + std::string(e.what()) + "); " + where + ", starting empty");
    }
}

int Settings::get_int(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // get_if yields null for any other stored type and nothing is converted: a key stored as the
    // float 3.0 gives the fallback here.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float Settings::get_float(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string Settings::get_string(std::string_view key, std::string fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : fallback;
}

std::vector<std::string> Settings::get_string_array(std::string_view key, std::size_t size) const {
    // The result has exactly `size` entries whatever is stored. With {"a", "b"} stored, size 3
    // gives "a", "b" and an empty string, and size 1 gives just "a".
    std::vector<std::string> out(size);
    auto it = values_.find(key);
    if (it == values_.end()) return out;
    if (const auto* v = std::get_if<std::vector<std::string>>(&it->second))
        for (std::size_t i = 0; i < size && i < v->size(); ++i) out[i] = (*v)[i];
    return out;
}

// Keys and texts may come from anywhere (the command line, the keyboard, a server): the file
// holds valid UTF-8 only, so every invalid sequence is stored as U+FFFD.
void Settings::set(std::string_view key, Value v) {
    const std::string valid_key = valid_utf8(key);
    auto it = values_.find(valid_key);
    // An equal value leaves changed_ alone and so saves a disk write. The comparison includes the
    // type, so replacing the int 1 by the float 1.0 counts as a change.
    if (it != values_.end() && it->second == v) return;
    values_.insert_or_assign(valid_key, std::move(v));
    changed_ = true;
}

void Settings::set_int(std::string_view key, int v) { set(key, v); }
void Settings::set_float(std::string_view key, float v) { set(key, v); }
void Settings::set_string(std::string_view key, std::string v) { set(key, valid_utf8(v)); }
void Settings::set_string_array(std::string_view key, std::vector<std::string> v) {
    for (std::string& s : v) s = valid_utf8(s);
    set(key, std::move(v));
}

bool Settings::has(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::remove(std::string_view key) {
    auto it = values_.find(key);
    // Removing an absent key is not a change and causes no write.
    if (it == values_.end()) return;
    values_.erase(it);
    changed_ = true;
}

void Settings::remove_all() {
    if (values_.empty()) return;
    values_.clear();
    changed_ = true;
}

void Settings::flush() {
    if (!changed_) return;
    // The temporary file sits beside the real one, so the rename below stays within one file
    // system and replaces the old file in a single step. A crash while writing leaves the old
    // settings whole.
    auto tmp = file_;
    tmp += ".tmp";
    try {
        // Starting from an explicit object makes an empty map come out as {}. A default json would
        // be written as null, which load rejects.
        json doc = json::object();
        for (const auto& [key, v] : values_) doc[key] = encode(v);
        const std::string text = doc.dump(1);
        std::filesystem::create_directories(file_.parent_path());
        // O_TRUNC discards what an interrupted flush may have left under this name, and a newly
        // created file is readable and writable by its owner only.
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0) throw std::runtime_error("cannot create " + tmp.string());
        try {
            write_all(fd, text);
            // The data must be on disk before the rename; otherwise a power loss could leave the
            // real name pointing at incomplete contents.
            if (::fsync(fd) != 0) throw std::runtime_error("fsync failed");
        } catch (...) {
            ::close(fd);
            throw;
        }
        ::close(fd);
        std::filesystem::rename(tmp, file_);
        // Lowered only once the rename has succeeded: a throw anywhere above leaves it up, so the
        // next flush tries again.
        changed_ = false;
        write_failed_ = false;
    } catch (const std::exception& e) {
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        // Tried again at the end of every frame that finds them changed, but told once until a
        // write succeeds.
        if (!write_failed_) log_.error("Stored settings could not be written: " + std::string(e.what()));
        write_failed_ = true;
    }
}

}  // namespace engine
