/*
 * Reads a whole gzip file into memory, inflates it in chunks into a pending output file and
 * commits that file only when the entire stream has been decoded. gunzip reports a problem as a
 * text and begin logs it, so a failure at any stage ends the work without a commit. The input is
 * held in memory at once, while the output passes through a fixed 64 KiB buffer whatever its size.
 */
#include "speech/decompress_wav.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/android.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "speech/whole_file.h"

namespace speech {
namespace {

// Inflates every gzip member of `compressed` into `out`; the reason when the stream is damaged,
// cut short or cannot be written.
std::optional<std::string> gunzip(std::span<const std::uint8_t> compressed, engine::PendingFile& out) {
    // zlib counts its input in a uInt, which can be narrower than size_t; without this check the
    // cast below could cut the length and decode only part of the file.
    if (compressed.size() > std::numeric_limits<uInt>::max()) return "the file is too large";
    z_stream z{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer, so a plain zlib or
    // raw deflate stream is refused as damaged.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return "the decompressor cannot start";
    // The cast only satisfies the type of next_in; inflate reads the input and does not write to
    // it.
    z.next_in = const_cast<Bytef*>(compressed.data());
    z.avail_in = static_cast<uInt>(compressed.size());
    std::array<std::uint8_t, 64 * 1024> chunk{};
    std::optional<std::string> failure;
    for (;;) {
        // The buffer is handed over empty on every pass, so what inflate produced is the buffer
        // size less avail_out: with 1536 bytes left of 65536, 64000 were written.
        z.next_out = chunk.data();
        z.avail_out = static_cast<uInt>(chunk.size());
        const int status = inflate(&z, Z_NO_FLUSH);
        const std::size_t produced = chunk.size() - z.avail_out;
        // zlib returns this when it can make no progress. There is always output room here, so it
        // means that the input ran out before the end of the stream; an empty file ends up here
        // too.
        if (status == Z_BUF_ERROR) {
            failure = "the gzip stream is cut short";
            break;
        }
        if (status != Z_OK && status != Z_STREAM_END) {
            failure = std::string("damaged gzip stream: ") + (z.msg ? z.msg : zError(status));
            break;
        }
        // Comes before the end-of-stream test because the call that returns Z_STREAM_END can also
        // have produced the last bytes.
        if (!out.write(std::span(chunk.data(), produced))) {
            failure = out.error();
            break;
        }
        if (status == Z_STREAM_END) {
            // A gzip file may hold several members in a row, so the end of one is the end of the
            // data only when no input is left. inflateReset keeps the input position, and the next
            // pass goes on with the following header; trailing bytes that are no gzip member are
            // reported as damage.
            if (z.avail_in == 0) break;
            inflateReset(&z);   // a further member follows
        }
    }
    // Every exit from the loop is a break, so the decompressor's memory is released on success and
    // failure alike.
    inflateEnd(&z);
    return failure;
}

}  // namespace

void decompress_wav::begin() {
    const std::filesystem::path folder = service<engine::Android>().working_directory();
    const std::optional<std::vector<std::uint8_t>> compressed = read_whole_file(folder / compressed_wav_path);
    if (!compressed) {
        log().error(std::string("Cannot read ") + compressed_wav_path);
        return;
    }
    engine::PendingFile wav(folder / decompressed_wav_path);
    // A failure returns before the commit, so partly decoded audio is never committed as the WAV.
    if (const std::optional<std::string> failure = gunzip(*compressed, wav)) {
        log().error(std::string("Cannot decompress ") + compressed_wav_path + ": " + *failure);
        return;
    }
    if (!wav.commit()) log().error(std::string("Cannot write ") + decompressed_wav_path + ": " + wav.error());
}

}  // namespace speech
