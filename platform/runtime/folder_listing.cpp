#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The run of digits at the front of `s` without its leading zeros; `length` is the whole run's.
std::string_view digit_run(std::string_view s, std::size_t& length) {
    length = 0;
    while (length < s.size() && is_digit(s[length])) ++length;
    std::string_view run = s.substr(0, length);
    while (run.size() > 1 && run.front() == '0') run.remove_prefix(1);
    return run;
}

// Negative, zero or positive as `a` sorts before, with or after `b`.
int compare_names(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        if (is_digit(a.front()) && is_digit(b.front())) {
            std::size_t la = 0, lb = 0;
            const auto ra = digit_run(a, la), rb = digit_run(b, lb);
            if (ra.size() != rb.size()) return ra.size() < rb.size() ? -1 : 1;
            if (const int c = ra.compare(rb); c != 0) return c;
            a.remove_prefix(la);
            b.remove_prefix(lb);
            continue;
        }
        if (a.front() != b.front())
            return static_cast<unsigned char>(a.front()) < static_cast<unsigned char>(b.front()) ? -1 : 1;
        a.remove_prefix(1);
        b.remove_prefix(1);
    }
    return a.empty() ? (b.empty() ? 0 : -1) : 1;
}

}  // namespace

std::vector<std::filesystem::path> list_files(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && (extension.empty() || it->path().extension() == extension))
            files.push_back(it->path());
    std::sort(files.begin(), files.end(), [](const auto& x, const auto& y) {
        const std::string a = x.filename().string(), b = y.filename().string();
        const int c = compare_names(a, b);
        return c != 0 ? c < 0 : a < b;   // "deck01" and "deck1" still have one order
    });
    return files;
}

}  // namespace engine
