// MP3 files through libmpg123, decoded to float samples.
#include <mpg123.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sys/types.h>

#include "platform/audio_files.h"

namespace engine {
namespace {

struct HandleCloser {
    void operator()(mpg123_handle* h) const {
        mpg123_close(h);
        mpg123_delete(h);
    }
};

std::string describe(const std::string& what_file, const std::string& what) { return what_file + ": " + what; }

using Bytes = std::array<unsigned char, 10>;
// Fills the bytes at an offset; false when the input ends before them.
using ReadAt = std::function<bool(std::uint64_t, Bytes&)>;

// An ID3v2 tag's whole length (its size is stored in seven-bit bytes), or 0 when there is none.
std::uint64_t id3_length(const Bytes& b) {
    if (b[0] != 'I' || b[1] != 'D' || b[2] != '3') return 0;
    std::uint64_t size = 0;
    for (int i = 6; i < 10; ++i) size = size << 7 | (b[i] & 0x7fu);
    return 10 + size + ((b[5] & 0x10u) ? 10 : 0);
}

// The sync word, a known version, layer, bit rate and sample rate: what any MPEG audio frame
// header holds and what other files hardly ever begin with.
bool is_frame_header(const Bytes& b) {
    const bool sync = b[0] == 0xff && (b[1] & 0xe0u) == 0xe0u;
    const unsigned version = (b[1] >> 3) & 3u, layer = (b[1] >> 1) & 3u;
    const unsigned bitrate = b[2] >> 4, rate = (b[2] >> 2) & 3u;
    return sync && version != 1 && layer != 0 && bitrate != 0xf && rate != 3;
}

// Empty when the audio begins where an MPEG file's does, else why not.
std::string check_beginning(const ReadAt& read_at) {
    Bytes b{};
    if (!read_at(0, b)) return "is not an MPEG audio file";
    const std::uint64_t audio = id3_length(b);
    if (audio > 0 && !read_at(audio, b)) return "holds no audio";
    return is_frame_header(b) ? "" : "is not an MPEG audio file";
}

using Handle = std::unique_ptr<mpg123_handle, HandleCloser>;

Handle new_handle(std::string& error) {
    int err = MPG123_OK;
    Handle h(mpg123_new(nullptr, &err));
    if (!h) {
        error = mpg123_plain_strerror(err);
        return h;
    }
    mpg123_param(h.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(h.get());
    for (long rate : {8000L, 11025L, 12000L, 16000L, 22050L, 24000L, 32000L, 44100L, 48000L})
        mpg123_format(h.get(), rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    return h;
}

// Decodes what `h` was opened on into a clip named `name`; `what_file` starts its errors.
ClipResult decode_opened(mpg123_handle* h, const std::string& name, const std::string& what_file, double max_seconds) {
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(h, &rate, &channels, &encoding) != MPG123_OK || channels <= 0 || rate <= 0)
        return {nullptr, describe(what_file, "is not an MPEG audio file")};
    const double bound = max_seconds * static_cast<double>(rate) * channels;

    std::vector<float> data;
    std::vector<unsigned char> buffer(mpg123_outblock(h));
    for (;;) {
        std::size_t done = 0;
        const int r = mpg123_read(h, buffer.data(), buffer.size(), &done);
        const auto* samples = reinterpret_cast<const float*>(buffer.data());
        data.insert(data.end(), samples, samples + done / sizeof(float));
        if (max_seconds > 0 && static_cast<double>(data.size()) > bound)
            return {nullptr, describe(what_file, "is longer than " + std::to_string(static_cast<long long>(max_seconds)) + " s")};
        if (r == MPG123_DONE) break;
        if (r == MPG123_NEW_FORMAT) {
            // A stream that changes format part way is not one clip.
            long r2 = 0;
            int c2 = 0, e2 = 0;
            mpg123_getformat(h, &r2, &c2, &e2);
            if (r2 != rate || c2 != channels) return {nullptr, describe(what_file, "changes its format part way")};
            continue;
        }
        // Damage after some audio ends the clip there; damage before any is an error.
        if (r != MPG123_OK) {
            if (data.empty()) return {nullptr, describe(what_file, mpg123_strerror(h))};
            break;
        }
    }
    data.resize(data.size() - data.size() % static_cast<std::size_t>(channels));
    if (data.empty()) return {nullptr, describe(what_file, "holds no audio")};
    return {AudioClip::from_samples(name, std::move(data), channels, static_cast<int>(rate)), {}};
}

// The decoder reads a byte range through these, as it would read a file.
struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

mpg123_ssize_t read_memory(void* handle, void* into, std::size_t n) {
    auto& m = *static_cast<MemoryReader*>(handle);
    const std::size_t count = std::min(n, m.bytes.size() - m.at);
    std::copy_n(m.bytes.begin() + static_cast<std::ptrdiff_t>(m.at), count, static_cast<std::uint8_t*>(into));
    m.at += count;
    return static_cast<mpg123_ssize_t>(count);
}

off_t seek_memory(void* handle, off_t offset, int whence) {
    auto& m = *static_cast<MemoryReader*>(handle);
    const off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<off_t>(m.at) : static_cast<off_t>(m.bytes.size());
    const off_t to = base + offset;
    if (to < 0 || to > static_cast<off_t>(m.bytes.size())) return -1;
    m.at = static_cast<std::size_t>(to);
    return to;
}

}  // namespace

ClipResult decode_mp3(const std::filesystem::path& path, double max_seconds) {
    const std::string what_file = "audio file " + path.string();
    std::ifstream in(path, std::ios::binary);
    if (!in) return {nullptr, describe(what_file, "cannot be opened")};
    const std::string bad = check_beginning([&](std::uint64_t offset, Bytes& b) {
        in.seekg(static_cast<std::streamoff>(offset));
        return static_cast<bool>(in.read(reinterpret_cast<char*>(b.data()), b.size()));
    });
    if (!bad.empty()) return {nullptr, describe(what_file, bad)};
    std::string error;
    Handle h = new_handle(error);
    if (!h) return {nullptr, describe(what_file, error)};
    if (mpg123_open(h.get(), path.c_str()) != MPG123_OK) return {nullptr, describe(what_file, mpg123_strerror(h.get()))};
    return decode_opened(h.get(), path.stem().string(), what_file, max_seconds);
}

ClipResult decode_mp3(std::span<const std::uint8_t> bytes, const std::string& name, double max_seconds) {
    const std::string what_file = "audio " + name;
    const std::string bad = check_beginning([&](std::uint64_t offset, Bytes& b) {
        if (offset > bytes.size() || bytes.size() - offset < b.size()) return false;
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), b.size(), b.begin());
        return true;
    });
    if (!bad.empty()) return {nullptr, describe(what_file, bad)};
    std::string error;
    Handle h = new_handle(error);
    if (!h) return {nullptr, describe(what_file, error)};
    MemoryReader reader{bytes};
    if (mpg123_replace_reader_handle(h.get(), read_memory, seek_memory, nullptr) != MPG123_OK ||
        mpg123_open_handle(h.get(), &reader) != MPG123_OK)
        return {nullptr, describe(what_file, mpg123_strerror(h.get()))};
    return decode_opened(h.get(), name, what_file, max_seconds);
}

}  // namespace engine
