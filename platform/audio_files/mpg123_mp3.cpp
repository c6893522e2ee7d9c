// MP3 files through libmpg123, decoded to float samples.
#include <mpg123.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>

#include "platform/audio_files.h"

namespace engine {
namespace {

struct HandleCloser {
    void operator()(mpg123_handle* h) const {
        mpg123_close(h);
        mpg123_delete(h);
    }
};

std::string describe(const std::filesystem::path& path, const std::string& what) {
    return "audio file " + path.string() + ": " + what;
}

using Bytes = std::array<unsigned char, 10>;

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

bool read_at(std::ifstream& in, std::uint64_t offset, Bytes& b) {
    in.seekg(static_cast<std::streamoff>(offset));
    return static_cast<bool>(in.read(reinterpret_cast<char*>(b.data()), b.size()));
}

// Empty when the file's audio begins where an MPEG file's does, else why not.
std::string check_beginning(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot be opened";
    Bytes b{};
    if (!read_at(in, 0, b)) return "is not an MPEG audio file";
    const std::uint64_t audio = id3_length(b);
    if (audio > 0 && !read_at(in, audio, b)) return "holds no audio";
    return is_frame_header(b) ? "" : "is not an MPEG audio file";
}

}  // namespace

ClipResult decode_mp3(const std::filesystem::path& path, double max_seconds) {
    if (const std::string bad = check_beginning(path); !bad.empty()) return {nullptr, describe(path, bad)};
    int err = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleCloser> h(mpg123_new(nullptr, &err));
    if (!h) return {nullptr, describe(path, mpg123_plain_strerror(err))};
    mpg123_param(h.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(h.get());
    for (long rate : {8000L, 11025L, 12000L, 16000L, 22050L, 24000L, 32000L, 44100L, 48000L})
        mpg123_format(h.get(), rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_open(h.get(), path.c_str()) != MPG123_OK)
        return {nullptr, describe(path, mpg123_strerror(h.get()))};

    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(h.get(), &rate, &channels, &encoding) != MPG123_OK || channels <= 0 || rate <= 0)
        return {nullptr, describe(path, "is not an MPEG audio file")};
    const double bound = max_seconds * static_cast<double>(rate) * channels;

    std::vector<float> data;
    std::vector<unsigned char> buffer(mpg123_outblock(h.get()));
    for (;;) {
        std::size_t done = 0;
        const int r = mpg123_read(h.get(), buffer.data(), buffer.size(), &done);
        const auto* samples = reinterpret_cast<const float*>(buffer.data());
        data.insert(data.end(), samples, samples + done / sizeof(float));
        if (max_seconds > 0 && static_cast<double>(data.size()) > bound)
            return {nullptr, describe(path, "is longer than " + std::to_string(static_cast<long long>(max_seconds)) + " s")};
        if (r == MPG123_DONE) break;
        if (r == MPG123_NEW_FORMAT) {
            // A stream that changes format part way is not one clip.
            long r2 = 0;
            int c2 = 0, e2 = 0;
            mpg123_getformat(h.get(), &r2, &c2, &e2);
            if (r2 != rate || c2 != channels) return {nullptr, describe(path, "changes its format part way")};
            continue;
        }
        // Damage after some audio ends the clip there; damage before any is an error.
        if (r != MPG123_OK) {
            if (data.empty()) return {nullptr, describe(path, mpg123_strerror(h.get()))};
            break;
        }
    }
    data.resize(data.size() - data.size() % static_cast<std::size_t>(channels));
    if (data.empty()) return {nullptr, describe(path, "holds no audio")};
    return {AudioClip::from_samples(path.stem().string(), std::move(data), channels, static_cast<int>(rate)), {}};
}

}  // namespace engine
