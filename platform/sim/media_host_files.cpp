/*
 * Serves generated media in place of real files. A JSON table gives paths and lengths in seconds.
 * Each video becomes a minimal MP4 that states its length and each narration a silent MP3, both
 * built once when the route is registered. Problems in the table come back as text, not as an
 * exception.
 */
#include "platform/sim/media_host_files.h"

#include <cmath>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::sim {
namespace {

// Writes the lowest n bytes of v, highest first: 1000 in 4 bytes is 00 00 03 e8.
void put_be(std::vector<std::uint8_t>& out, std::uint64_t v, int n) {
    for (int i = n - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The size field counts its own 4 bytes and the 4 of the type, so a payload of 8 bytes makes a box
// of 16. The type must have four characters.
std::vector<std::uint8_t> box(std::string_view type, const std::vector<std::uint8_t>& payload) {
    std::vector<std::uint8_t> out;
    put_be(out, payload.size() + 8, 4);
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

// A frame of 32 kbit/s at 32 kHz is 144 bytes; zero side information decodes to silence.
constexpr std::size_t mp3_frame_bytes = 144;
// An MPEG-1 layer III frame holds 1152 samples, which is 0.036 s at 32 kHz. At 32 kbit/s that
// makes 1152 bits, or 144 bytes.
constexpr double mp3_frame_seconds = 1152.0 / 32000;
// The longest file a table row may ask for, so that a slip in the table cannot fill the memory.
constexpr double longest_seconds = 4 * 3600;

struct Row {
    std::string path;
    double seconds = 0;
};

// A missing key means no rows, but an entry without a path or seconds, or with the wrong type,
// throws. The list is checked as a whole before the caller registers a route from it.
std::vector<Row> rows_of(const nlohmann::json& table, const char* key) {
    std::vector<Row> rows;
    if (!table.contains(key)) return rows;
    for (const auto& entry : table.at(key)) {
        Row row{entry.at("path").get<std::string>(), entry.at("seconds").get<double>()};
        if (row.path.empty() || row.path.front() != '/') throw std::runtime_error("path \"" + row.path + "\" does not start with /");
        if (!(row.seconds > 0 && row.seconds <= longest_seconds))
            throw std::runtime_error(row.path + ": seconds must be above 0 and at most " + std::to_string(static_cast<int>(longest_seconds)));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

// Holds no tracks or pictures, only a file type box and a movie header with the length. Version 0
// has 32-bit times, hence the type of ms. The result has 132 bytes: 16 for the first box and 116
// for the movie.
std::vector<std::uint8_t> mp4_of_length(std::uint32_t ms) {
    std::vector<std::uint8_t> header{0, 0, 0, 0};   // version 0
    put_be(header, 0, 4);                           // created
    put_be(header, 0, 4);                           // modified
    put_be(header, 1000, 4);                        // time scale: milliseconds
    put_be(header, ms, 4);
    header.resize(header.size() + 80, 0);           // rate, volume, matrix, next track
    std::vector<std::uint8_t> file = box("ftyp", {'i', 's', 'o', 'm', 0, 0, 2, 0});
    const auto movie = box("moov", box("mvhd", header));
    file.insert(file.end(), movie.begin(), movie.end());
    return file;
}

std::vector<std::uint8_t> silent_mp3(double seconds) {
    // Rounding up keeps the sound from being shorter than asked: 1 s needs 27.8 frames, so 28 are
    // written, which last 1.008 s.
    const auto frames = static_cast<std::size_t>(std::ceil(seconds / mp3_frame_seconds));
    std::vector<std::uint8_t> frame(mp3_frame_bytes, 0);
    frame[0] = 0xff;
    frame[1] = 0xfb;   // MPEG-1, layer III, no CRC
    frame[2] = 0x18;   // 32 kbit/s, 32 kHz
    frame[3] = 0xc0;   // mono
    std::vector<std::uint8_t> out;
    out.reserve(frames * frame.size());
    for (std::size_t i = 0; i < frames; ++i) out.insert(out.end(), frame.begin(), frame.end());
    return out;
}

std::string serve_media_files(web::sim::WebServer& server, const std::filesystem::path& file) {
    std::ifstream in(file);
    // A table that cannot be opened is not an error. The empty text is the same answer as for
    // success.
    if (!in) return {};
    try {
        const nlohmann::json table = nlohmann::json::parse(in);
        for (const Row& row : rows_of(table, "videos"))
            server.on_get(row.path, web::sim::Response::bytes(mp4_of_length(static_cast<std::uint32_t>(std::lround(row.seconds * 1000)))));
        for (const Row& row : rows_of(table, "narrations"))
            server.on_get(row.path, web::sim::Response::bytes(silent_mp3(row.seconds)));
    } catch (const std::exception& e) {
        // Routes registered before the error stay: a bad narration row leaves the videos served.
        return "media host table " + file.string() + ": " + e.what();
    }
    return {};
}

}  // namespace engine::sim
