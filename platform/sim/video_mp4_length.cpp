// Reads the movie header ("moov" then "mvhd") of an MP4 file for its duration. Box sizes come
// from the file, so every read is bounded by the bytes actually there.
#include <algorithm>
#include <cstddef>
#include <limits>
#include <string_view>

#include "platform/sim/video_backend.h"

namespace engine::sim {
namespace {

std::uint64_t read_be(std::span<const std::uint8_t> b, std::size_t at, std::size_t n) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v = (v << 8) | b[at + i];
    return v;
}

// The payload of the first box of `type` directly inside `bytes`.
std::optional<std::span<const std::uint8_t>> find_box(std::span<const std::uint8_t> bytes, std::string_view type) {
    std::size_t at = 0;
    while (bytes.size() - at >= 8) {
        std::uint64_t size = read_be(bytes, at, 4);
        std::size_t header = 8;
        if (size == 1) {
            if (bytes.size() - at < 16) return std::nullopt;
            size = read_be(bytes, at + 8, 8);
            header = 16;
        } else if (size == 0) {
            size = bytes.size() - at;
        }
        if (size < header || size > bytes.size() - at) return std::nullopt;
        const auto name = bytes.subspan(at + 4, 4);
        if (std::equal(name.begin(), name.end(), type.begin(), type.end()))
            return bytes.subspan(at + header, static_cast<std::size_t>(size) - header);
        at += static_cast<std::size_t>(size);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::int64_t> mp4_length_ms(std::span<const std::uint8_t> bytes) {
    const auto moov = find_box(bytes, "moov");
    if (!moov) return std::nullopt;
    const auto mvhd = find_box(*moov, "mvhd");
    if (!mvhd || mvhd->empty()) return std::nullopt;
    const bool wide = (*mvhd)[0] == 1;                     // version 1: 64-bit times
    const std::size_t timescale_at = wide ? 20 : 12;
    const std::size_t duration_size = wide ? 8 : 4;
    if (mvhd->size() < timescale_at + 4 + duration_size) return std::nullopt;
    const std::uint64_t timescale = read_be(*mvhd, timescale_at, 4);
    const std::uint64_t duration = read_be(*mvhd, timescale_at + 4, duration_size);
    const std::uint64_t unknown = duration_size == 8 ? ~std::uint64_t{0} : 0xffffffffu;
    constexpr std::uint64_t longest_seconds = std::numeric_limits<std::int64_t>::max() / 1000 - 1;
    if (timescale == 0 || duration == unknown || duration / timescale > longest_seconds) return std::nullopt;
    return static_cast<std::int64_t>(duration / timescale * 1000 + duration % timescale * 1000 / timescale);
}

}  // namespace engine::sim
