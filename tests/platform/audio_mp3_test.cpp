// MP3 decoding of files whose name promises MPEG audio: what decodes, what is refused and why.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <span>
#include <string>

#include "drive/driver.h"
#include "platform/audio_files.h"
#include "tests/platform/mp3_frames.h"

namespace {

namespace fs = std::filesystem;

using mp3_test::silent_frames;

// The fixed seed gives the same bytes on every run and platform. n must be at least 1, because the
// first byte is overwritten.
std::string random_bytes(std::size_t n) {
    std::mt19937 gen(7);
    std::string out(n, '\0');
    for (char& c : out) c = static_cast<char>(gen() & 0xff);
    out[0] = 'x';   // noise that happens to begin with a sync word is noise all the same
    return out;
}

// The folder path comes from the driver, so the driver is declared first.
struct Mp3Files : ::testing::Test {
    drive::Driver d;  // for its temporary folder
    fs::path dir = d.working_directory();

    // A second write under the same name replaces the file. The stream is a temporary that closes
    // at the end of its statement, so the bytes are on disk before the path is returned, and
    // binary mode keeps newline bytes unchanged.
    fs::path write(const char* name, const std::string& bytes) {
        const fs::path file = dir / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
};

TEST_F(Mp3Files, GoodFileDecodesWithItsTagAndWithin) {
    // The explicit length of 10 is needed because the header contains zero bytes, which would
    // otherwise end the string early. Its last byte, 10, matches the ten bytes of tag body
    // appended after it.
    std::string tag = std::string("ID3\x03\x00\x00\x00\x00\x00\x0a", 10) + std::string(10, '\0');
    for (const std::string& bytes : {silent_frames(40), tag + silent_frames(40)}) {
        const fs::path file = write("q.mp3", bytes);
        const engine::ClipResult r = engine::decode_mp3(file, 5 * 60);
        ASSERT_TRUE(r) << r.error;
        EXPECT_EQ(r.clip->frequency(), 44100);
        // A frame holds 1152 samples. The decoder may drop up to two of the 40 frames but must not
        // add any, so a tag decoded as sound would break the upper limit.
        EXPECT_GE(r.clip->samples(), 38 * 1152);
        EXPECT_LE(r.clip->samples(), 40 * 1152);
    }
}

// Each bad file is an error that names the file and says what is wrong, never a clip of noise.
TEST_F(Mp3Files, BadFilesAreErrorsNamingTheFile) {
    // A valid WAV file under an MP3 name shows that the content decides, not the extension.
    engine::ClipPtr wav_clip = engine::AudioClip::create("w", 22050, 1, 22050);
    ASSERT_TRUE(engine::write_wav(dir / "wave.mp3", *wav_clip));
    write("noise.mp3", random_bytes(64 * 1024));
    write("notes.mp3", "Dear audience, this is text\n");
    // The tag itself is well formed but no frame follows it, hence a different message from the
    // files that are not MPEG audio at all.
    write("tag_only.mp3", std::string("ID3\x03\x00\x00\x00\x00\x00\x0a", 10) + std::string(10, '\0'));
    struct Case { const char* name; const char* says; };
    const Case cases[] = {
        {"wave.mp3", "is not an MPEG audio file"},
        {"noise.mp3", "is not an MPEG audio file"},
        {"notes.mp3", "is not an MPEG audio file"},
        {"tag_only.mp3", "holds no audio"},
        {"missing.mp3", "cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::ClipResult r = engine::decode_mp3(dir / c.name);
        EXPECT_FALSE(r);
        // The message must contain the full path, not just the file name. The last case is never
        // written, so it fails on opening.
        EXPECT_NE(r.error.find((dir / c.name).string()), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
    }
}

TEST_F(Mp3Files, FileCutShortGivesTheAudioBeforeTheCut) {
    std::string bytes = silent_frames(40);
    // Counting 417 bytes to a frame, 29 whole frames and a piece of the 30th remain. The limits
    // below allow two frames fewer than the whole ones, and one more should the piece be decoded.
    bytes.resize(bytes.size() - 417 * 10 - 200);   // ten frames and part of an eleventh gone
    const engine::ClipResult r = engine::decode_mp3(write("cut.mp3", bytes));
    ASSERT_TRUE(r) << r.error;
    EXPECT_GE(r.clip->samples(), 27 * 1152);
    EXPECT_LE(r.clip->samples(), 30 * 1152);
}

TEST_F(Mp3Files, AudioOverTheCallersBoundIsRefused) {
    // 200 x 1152 samples at 44100 Hz last about 5.22 s, so a bound of 5 s refuses the file and one
    // of 6 s accepts it. Audio over the bound is an error, not a shortened clip.
    const fs::path file = write("long.mp3", silent_frames(200));   // about 5.2 s
    const engine::ClipResult refused = engine::decode_mp3(file, 5);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error.find("long.mp3"), std::string::npos) << refused.error;
    EXPECT_NE(refused.error.find("is longer than 5 s"), std::string::npos) << refused.error;
    EXPECT_TRUE(engine::decode_mp3(file, 6)) << "within its bound";
    EXPECT_TRUE(engine::decode_mp3(file)) << "no bound given";
}

// A download's reply decodes as the same bytes in a file would; a reply that is not MPEG audio,
// or is cut before any audio, is no clip and says why.
TEST(Mp3Bytes, ADownloadDecodesOrSaysWhyNot) {
    // The same cut as in the file test, so 27 frames is again the least to expect.
    std::string cut = silent_frames(40);
    cut.resize(cut.size() - 417 * 10 - 200);
    struct Case {
        const char* name;
        std::string bytes;
        int min_frames;    // 0: no clip
        // An empty text is found in any string, so for the bare header only the error's prefix is
        // checked, not its reason.
        const char* says;
    };
    const Case cases[] = {
        {"whole", silent_frames(40), 38, ""},
        {"cut short", cut, 27, ""},
        {"an error page", "<html><body><h1>404 Not Found</h1></body></html>", 0, "is not an MPEG audio file"},
        {"empty", "", 0, "is not an MPEG audio file"},
        {"a header and nothing else", silent_frames(1).substr(0, 12), 0, ""},
        {"tag only", std::string("ID3\x03\x00\x00\x00\x00\x00\x0a", 10) + std::string(10, '\0'), 0, "holds no audio"},
        {"noise", random_bytes(64 * 1024), 0, "is not an MPEG audio file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The span only points into the case's string, which outlives the call.
        const auto* data = reinterpret_cast<const std::uint8_t*>(c.bytes.data());
        const engine::ClipResult r = engine::decode_mp3(std::span<const std::uint8_t>(data, c.bytes.size()), "narration");
        if (c.min_frames == 0) {
            EXPECT_FALSE(r);
            // With no path to report, the error carries the name the caller passed in.
            EXPECT_NE(r.error.find("audio narration: "), std::string::npos) << r.error;
            EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
            // There is no clip to look at in these cases, so the checks below must not be reached.
            continue;
        }
        ASSERT_TRUE(r) << r.error;
        EXPECT_EQ(r.clip->name(), "narration");
        EXPECT_EQ(r.clip->frequency(), 44100);
        // The least count differs from case to case, while 40 frames is the upper limit for the
        // cut reply as well as the whole one.
        EXPECT_GE(r.clip->samples(), c.min_frames * 1152);
        EXPECT_LE(r.clip->samples(), 40 * 1152);
    }
}

TEST(Mp3Bytes, ADownloadOverTheCallersBoundIsRefused) {
    const std::string bytes = silent_frames(200);
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    // The bound works for bytes in memory as it does for files: the same 5.22 s of audio is
    // refused at 5 s and accepted at 6 s.
    const engine::ClipResult refused = engine::decode_mp3(data, "long", 5);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error.find("is longer than 5 s"), std::string::npos) << refused.error;
    EXPECT_TRUE(engine::decode_mp3(data, "long", 6));
}

}  // namespace
