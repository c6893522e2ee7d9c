// The speaker notes as the autocue reads them from a file: only a file worth showing counts.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/scene.h"

namespace aids {

inline constexpr std::uintmax_t max_notes_bytes = 1024 * 1024;

// The file's text with every invalid UTF-8 sequence as U+FFFD and every carriage return before a
// line feed dropped. A missing file gives nothing; one that cannot be read, is empty or blank, or
// is over max_notes_bytes gives nothing and a warning naming it, so the next source is tried.
std::optional<std::string> read_notes(const std::filesystem::path& file, engine::Log& log);

}  // namespace aids
