// The development aid that gunzips a recorded WAV in the device's working directory.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "speech/decompress_wav.h"
#include "drive/driver.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Compresses in a single call: deflateBound gives a buffer large enough for the whole result, so
// Z_FINISH must reach the end of the stream at once. Adding 16 to the window bits makes zlib write
// a gzip header and trailer instead of its own.
Bytes gzip(const Bytes& plain) {
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    Bytes out(deflateBound(&z, static_cast<uLong>(plain.size())));
    // zlib's field is not const, but deflate only reads the input, so the cast is harmless.
    z.next_in = const_cast<Bytef*>(plain.data());
    z.avail_in = static_cast<uInt>(plain.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    // The bound is an upper limit; the buffer is cut to the bytes written.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// More than one buffer's worth of samples that do not repeat too simply.
Bytes wav_like() {
    Bytes b{'R', 'I', 'F', 'F'};
    // Takes the top byte of a 32-bit product that wraps around: i = 0, 1, 2 give 0, 158, 60.
    for (std::uint32_t i = 0; i < 300'000; ++i) b.push_back(static_cast<std::uint8_t>((i * 2654435761u) >> 24));
    return b;
}

Bytes read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DecompressWav, WritesTheGunzippedBytesOrNothing) {
    const Bytes plain = wav_like();
    const Bytes packed = gzip(plain);
    Bytes cut_short(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2));
    Bytes corrupted = packed;
    // Past the ten-byte gzip header, so the file is still recognised as gzip and the damage lies
    // in the compressed data.
    for (std::size_t i = 20; i < 60; ++i) corrupted[i] ^= 0x5a;
    Bytes bad_check = packed;
    // The last eight bytes are the checksum and then the length, four each. Six from the end is
    // the third checksum byte, so the data still unpacks and only the final comparison fails.
    bad_check[bad_check.size() - 6] ^= 0xff;   // inside the trailer's checksum

    struct Case {
        const char* what;
        // nullopt means that no input file is written at all.
        std::optional<Bytes> input;
        std::optional<Bytes> output;   // nullopt: no output file
        const char* logged;
    };
    const Case cases[] = {
        {"a gzip file", packed, plain, nullptr},
        {"no input file", std::nullopt, std::nullopt, "Cannot read Assets/audio/user_audio/text_file3.txt"},
        {"a stream cut short", cut_short, std::nullopt, "cut short"},
        {"damaged data", corrupted, std::nullopt, "damaged gzip stream"},
        {"a wrong checksum", bad_check, std::nullopt, "damaged gzip stream"},
        {"not gzip at all", plain, std::nullopt, "damaged gzip stream"},
    };
    for (const Case& c : cases) {
        drive::Driver d;
        const fs::path folder = d.working_directory() / "Assets/audio/user_audio";
        fs::create_directories(folder);
        if (c.input) std::ofstream(folder / "text_file3.txt", std::ios::binary)
                         .write(reinterpret_cast<const char*>(c.input->data()), static_cast<std::streamsize>(c.input->size()));
        d.load_fixture<speech::decompress_wav>("decompress_wav");
        d.run_frames(1);

        const fs::path wav = folder / "test_audio3.wav";
        // ASSERT, so that the output is read only if it exists.
        ASSERT_EQ(fs::exists(wav), c.output.has_value()) << c.what;
        if (c.output) {
            EXPECT_EQ(read(wav), *c.output) << c.what;
        }
        // Counts every entry of the folder, so a leftover under any other name is noticed too.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), (c.input ? 1 : 0) + (c.output ? 1 : 0))
            << c.what << ": no part-written file stays behind";
        if (c.logged) {
            EXPECT_TRUE(d.log().contains(c.logged)) << c.what;
        }
        // Each failure has to be reported as an error, and a success must report none.
        EXPECT_EQ(d.errors().empty(), c.logged == nullptr) << c.what;
    }
}

}  // namespace
