// A file read into memory in one go.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace speech {

// nullopt when the file cannot be opened or read.
std::optional<std::vector<std::uint8_t>> read_whole_file(const std::filesystem::path& path);

}  // namespace speech
