/*
 * Reads a notes file in full and cleans it for display, checking existence, size, readability and
 * blankness in that order, so an oversized file is refused before any of it is loaded.
 */
#include "course/aids/notes_text.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/text.h"

namespace aids {
namespace {

// Only the carriage return of a CR LF pair is dropped; a lone one stays.
std::string without_carriage_returns(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

// Empty text counts as blank too, since all_of holds for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values.
bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

std::optional<std::string> read_notes(const std::filesystem::path& file, engine::Log& log) {
    std::error_code ec;
    // An error while looking the file up also ends here, without a warning.
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    const auto skip = [&](const std::string& why) {
        log.warning("Notes file " + file.string() + " " + why + "; it is not shown");
        return std::nullopt;
    };
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return skip("cannot be read (" + ec.message() + ")");
    if (size > max_notes_bytes) return skip("is larger than 1 MiB");
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (!in && !in.eof()) return skip("cannot be read");
    if (blank(bytes)) return skip("is empty");
    return without_carriage_returns(engine::valid_utf8(bytes));
}

}  // namespace aids
