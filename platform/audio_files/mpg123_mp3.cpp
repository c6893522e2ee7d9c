// MP3 files through libmpg123, decoded to float samples.
#include <mpg123.h>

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

}  // namespace

ClipResult decode_mp3(const std::filesystem::path& path) {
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

    std::vector<float> data;
    std::vector<unsigned char> buffer(mpg123_outblock(h.get()));
    for (;;) {
        std::size_t done = 0;
        const int r = mpg123_read(h.get(), buffer.data(), buffer.size(), &done);
        const auto* samples = reinterpret_cast<const float*>(buffer.data());
        data.insert(data.end(), samples, samples + done / sizeof(float));
        if (r == MPG123_DONE) break;
        if (r == MPG123_NEW_FORMAT) {
            // A stream that changes format part way is not one clip.
            long r2 = 0;
            int c2 = 0, e2 = 0;
            mpg123_getformat(h.get(), &r2, &c2, &e2);
            if (r2 != rate || c2 != channels) return {nullptr, describe(path, "changes its format part way")};
            continue;
        }
        if (r != MPG123_OK) return {nullptr, describe(path, mpg123_strerror(h.get()))};
    }
    data.resize(data.size() - data.size() % static_cast<std::size_t>(channels));
    if (data.empty()) return {nullptr, describe(path, "holds no audio")};
    return {AudioClip::from_samples(path.stem().string(), std::move(data), channels, static_cast<int>(rate)), {}};
}

}  // namespace engine
