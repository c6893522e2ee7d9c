/*
 * Checks and repairs UTF-8 and filters control characters. code_point_at decodes one sequence, and
 * two walkers built on it do the rest: all_of stops at the first invalid or disallowed code point,
 * while rebuilt copies the text and puts U+FFFD in place of each one. The public functions differ
 * only in the predicate they pass.
 */
#include "platform/text.h"

#include <cstdint>
#include <optional>

namespace engine {
namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";

struct CodePoint {
    char32_t value;
    std::size_t length;
};

// The code point at text[at], or nullopt when no valid sequence starts there (RFC 3629:
// shortest form only, no surrogates, nothing above U+10FFFF).
std::optional<CodePoint> code_point_at(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    if (lead < 0x80) return CodePoint{lead, 1};
    std::size_t length = 0;
    char32_t value = 0, least = 0;
    // The lead byte's high bits give the length, its low bits start the value, and `least` is the
    // smallest value that needs this length. C3 A9 gives 3 << 6 | 0x29 = 0xE9. C0 AF gives 0x2F,
    // which is below 0x80 and is rejected as an overlong form.
    if ((lead & 0xE0) == 0xC0) length = 2, value = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0) length = 3, value = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0) length = 4, value = lead & 0x07, least = 0x10000;
    else return std::nullopt;
    // Checked before the continuation bytes are read, so a sequence cut off at the end of the text
    // never reads past it.
    if (at + length > text.size()) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    return CodePoint{value, length};
}

// Covers the controls below the space, DEL, and the range U+0080 to U+009F.
bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }
bool is_white_space(char32_t c) { return c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Copies `text`, with U+FFFD for each invalid sequence and for each code point `drop` names.
template <class Drop>
std::string rebuilt(std::string_view text, Drop drop) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto c = code_point_at(text, at);
        if (!c || drop(c->value)) {
            out += replacement;
            // An invalid lead skips one byte only, so a valid character right after it is kept: E2
            // 82 41 becomes two replacements and then "A".
            at += c ? c->length : 1;
            continue;
        }
        out += text.substr(at, c->length);
        at += c->length;
    }
    return out;
}

template <class Allowed>
bool all_of(std::string_view text, Allowed allowed) {
    for (std::size_t at = 0; at < text.size();) {
        const auto c = code_point_at(text, at);
        if (!c || !allowed(c->value)) return false;
        at += c->length;
    }
    return true;
}

}  // namespace

bool is_valid_utf8(std::string_view text) {
    return all_of(text, [](char32_t) { return true; });
}

std::string valid_utf8(std::string_view text) {
    // Valid text, the empty string included, is returned unchanged without rebuilding.
    if (is_valid_utf8(text)) return std::string(text);
    return rebuilt(text, [](char32_t) { return false; });
}

// Only tab and newline survive among the controls; a carriage return becomes U+FFFD, though
// is_plain_text accepts it.
std::string printable(std::string_view text) {
    return rebuilt(text, [](char32_t c) { return is_control(c) && c != '\t' && c != '\n'; });
}

bool is_plain_text(std::string_view text) {
    return all_of(text, [](char32_t c) { return !is_control(c) || is_white_space(c); });
}

}  // namespace engine
