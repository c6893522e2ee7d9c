/*
 * Builds a PNG in memory and then puts it on disk. write_png first checks the pixel count against
 * the picture's size, because image_data copies rows without checking again. The compressed rows
 * then go between the header and end chunks, in the order the format requires. The disk is touched
 * last, through a temporary file beside the target that is renamed over it.
 */
#include "drive/png_file.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

namespace drive {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Most significant byte first, as PNG stores its numbers: 258 becomes 0, 0, 1, 2.
void put_u32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// A chunk: length, type, data, and the CRC over type and data.
void put_chunk(Bytes& out, const char (&type)[5], const Bytes& data) {
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    // The CRC starts here, after the length, which it must not cover.
    const std::size_t type_at = out.size();
    // The array's fifth character is the terminating zero, which stays out of the file.
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const auto crc = crc32(0L, out.data() + type_at, static_cast<uInt>(out.size() - type_at));
    put_u32(out, static_cast<std::uint32_t>(crc));
}

// Every row behind a filter byte of 0 (none), then deflated.
bool image_data(const engine::Texture& t, Bytes& out) {
    const std::size_t row = static_cast<std::size_t>(t.width) * 4;
    Bytes raw;
    // One extra byte a row for the filter: a 2 by 2 picture takes (8 + 1) * 2 = 18 bytes.
    raw.reserve((row + 1) * static_cast<std::size_t>(t.height));
    for (int y = 0; y < t.height; ++y) {
        raw.push_back(0);
        const auto start = t.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y));
        raw.insert(raw.end(), start, start + static_cast<std::ptrdiff_t>(row));
    }
    // The worst-case size comes first; compress2 replaces it with the real length, and the second
    // resize cuts off the unused tail.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    out.resize(size);
    if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK) return false;
    out.resize(size);
    return true;
}

Bytes header(const engine::Texture& t) {
    Bytes h;
    put_u32(h, static_cast<std::uint32_t>(t.width));
    put_u32(h, static_cast<std::uint32_t>(t.height));
    h.insert(h.end(), {8, 6, 0, 0, 0});   // 8 bits a channel, RGBA, deflate, no filter choice, no interlace
    return h;
}

}  // namespace

std::string write_png(const engine::Texture& picture, const std::filesystem::path& file) {
    const std::size_t expected = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4;
    // A negative side would wrap in `expected`, so the sign tests stand before the size
    // comparison.
    if (picture.width <= 0 || picture.height <= 0 || picture.rgba.size() != expected)
        return "the picture holds no pixels to write";
    Bytes idat;
    if (!image_data(picture, idat)) return "the picture could not be compressed";

    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    put_chunk(png, "IHDR", header(picture));
    put_chunk(png, "IDAT", idat);
    put_chunk(png, "IEND", {});

    std::filesystem::path pending = file;
    pending += ".part";
    {
        std::ofstream out(pending, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // A failed open or write leaves the stream in a failed state, so this one test covers
        // those as well as the flush.
        if (!out.flush()) {
            std::error_code ignored;
            std::filesystem::remove(pending, ignored);
            return "cannot write " + file.string();
        }
    }
    // The block above has closed the stream by now, so the rename acts on a complete file.
    std::error_code ec;
    std::filesystem::rename(pending, file, ec);
    if (ec) {
        std::filesystem::remove(pending, ec);
        return "cannot write " + file.string();
    }
    return {};
}

}  // namespace drive
