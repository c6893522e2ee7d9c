/*
 * Reads a file's bytes unchanged through a binary stream; an empty file gives an empty vector, not
 * nullopt.
 */
#include "speech/whole_file.h"

#include <fstream>
#include <iterator>

namespace speech {

std::optional<std::vector<std::uint8_t>> read_whole_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Reaching the end does not set bad(); a read error does.
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace speech
