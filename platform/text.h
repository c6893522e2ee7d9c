// Text from outside (typed, read from files, sent by servers) as it may enter stored settings,
// log lines, dumps and reports: valid UTF-8 only, and nothing a terminal would act on.
#pragma once

#include <string>
#include <string_view>

namespace engine {

bool is_valid_utf8(std::string_view text);

// Each invalid sequence (a stray, overlong, surrogate or truncated one) becomes U+FFFD.
std::string valid_utf8(std::string_view text);

// valid_utf8, with every control character except tab and line feed (C0, DEL and C1, the
// escape that starts a terminal sequence among them) also shown as U+FFFD.
std::string printable(std::string_view text);

// Whether `text` is valid UTF-8 holding no control character other than white space.
bool is_plain_text(std::string_view text);

}  // namespace engine
