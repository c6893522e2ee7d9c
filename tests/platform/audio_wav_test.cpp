/*
 * Checks how clips are written to WAV files, read back and loaded through file addresses. Small
 * readers pick numbers and tags straight out of the raw bytes, so the header layout is checked
 * apart from the library's own reader, which then has to recover the same samples. The fixture
 * gives each test a driver whose temporary folder holds its files. The bad-input test writes
 * broken files there and expects an error instead of a clip.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "platform/audio_files.h"
#include "drive/driver.h"
#include "tests/platform/mp3_frames.h"

namespace {

namespace fs = std::filesystem;

// Binary mode and stream-buffer iterators keep whitespace and line ends as they are. A file that
// cannot be opened gives an empty vector, so a caller needs to know the size before indexing.
std::vector<unsigned char> bytes_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Little-endian: the hex bytes 22 56 00 00 give 0x5622, which is 22050. The top byte is cast
// before its shift, so that a value of 0x80 or more does not run into the sign bit of an int.
std::uint32_t u32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t u16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
// Takes the two bytes as two's complement: 01 c0 is 0xc001, which gives -16383.
std::int16_t s16(const std::vector<unsigned char>& b, std::size_t at) { return static_cast<std::int16_t>(u16(b, at)); }
std::string tag(const std::vector<unsigned char>& b, std::size_t at) { return {b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4}; }

struct WavFiles : ::testing::Test {
    drive::Driver d;  // for its temporary folder
    // Initialised from `d`, so it must stay declared after it.
    fs::path dir = d.working_directory();
};

TEST_F(WavFiles, Pcm16HasThePlainHeaderAndClampsBeforeScaling) {
    auto clip = engine::AudioClip::from_samples("voice", {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.7f, -3.0f}, 1, 22050);
    const fs::path file = dir / "user_voice_temp.wav";
    ASSERT_TRUE(engine::write_wav(file, *clip));
    const auto b = bytes_of(file);
    ASSERT_EQ(b.size(), 44u + 7 * 2);
    EXPECT_EQ(tag(b, 0), "RIFF");
    // The RIFF size leaves out the tag and the size field itself: a file of 58 bytes stores 50.
    EXPECT_EQ(u32(b, 4), b.size() - 8);
    EXPECT_EQ(tag(b, 8), "WAVE");
    EXPECT_EQ(tag(b, 12), "fmt ");
    EXPECT_EQ(u32(b, 16), 16u);
    EXPECT_EQ(u16(b, 20), 1) << "PCM";
    EXPECT_EQ(u16(b, 22), 1) << "channels";
    EXPECT_EQ(u32(b, 24), 22050u);
    EXPECT_EQ(u32(b, 28), 22050u * 2) << "byte rate";
    EXPECT_EQ(u16(b, 32), 2) << "block align";
    EXPECT_EQ(u16(b, 34), 16) << "bits";
    EXPECT_EQ(tag(b, 36), "data");
    EXPECT_EQ(u32(b, 40), 14u);
    // Scaling is by 32767 with the fraction cut off, so 0.5 becomes 16383.5 and then 16383. 1.7
    // and -3.0 are first clamped to 1 and -1, which is why -32768 does not occur.
    const std::vector<std::int16_t> expected{0, 16383, -16383, 32767, -32767, 32767, -32767};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(s16(b, 44 + 2 * i), expected[i]) << i;

    auto back = engine::read_wav(file);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.clip->samples(), 7);
    EXPECT_EQ(back.clip->frequency(), 22050);
    // The name comes from the file name without its extension, not from the clip that was written,
    // which was called "voice".
    EXPECT_EQ(back.clip->name(), "user_voice_temp");
    EXPECT_NEAR(back.clip->data()[1], 0.5f, 1e-4f);
    EXPECT_NEAR(back.clip->data()[5], 1.0f, 1e-4f) << "loud input saturates instead of wrapping";
}

TEST_F(WavFiles, Float32HasFormatThreeAndAFactChunkAndRoundTripsExactly) {
    std::vector<float> samples{0.25f, -0.125f, 0.75f, -0.999f};
    auto clip = engine::AudioClip::from_samples("live", samples, 2, 16000);
    const fs::path file = dir / "live_training_speech0.wav";
    ASSERT_TRUE(engine::write_wav(file, *clip, engine::WavFormat::float32));
    const auto b = bytes_of(file);
    EXPECT_EQ(u16(b, 20), 3) << "IEEE float";
    EXPECT_EQ(u16(b, 34), 32);
    bool fact = false;
    // Chunks start after the 12 bytes of RIFF tag, size and WAVE tag; each step skips an 8-byte
    // chunk header and its payload. Four samples in two channels make 2 frames.
    for (std::size_t at = 12; at + 8 <= b.size(); at += 8 + u32(b, at + 4))
        if (tag(b, at) == "fact") fact = u32(b, at + 8) == 2;  // frames
    EXPECT_TRUE(fact) << "a fact chunk holding the frame count";
    auto back = engine::read_wav(file);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.clip->data(), samples);
    EXPECT_EQ(back.clip->channels(), 2);
}

TEST_F(WavFiles, WriterAppendsAndEachFlushLeavesAReadableFile) {
    const fs::path file = dir / "live.wav";
    {
        // The inner block ends this writer's life without a call to `close()`, so its destructor
        // has to leave a file that the next writer can append to.
        engine::WavWriter w;
        ASSERT_TRUE(w.open(file, 1, 8000, engine::WavFormat::float32));
        ASSERT_TRUE(w.append(std::vector<float>{0.1f, 0.2f}));
        w.flush();
        auto mid = engine::read_wav(file);
        ASSERT_TRUE(mid) << mid.error;
        EXPECT_EQ(mid.clip->samples(), 2);
        ASSERT_TRUE(w.append(std::vector<float>{0.3f}));
    }
    engine::WavWriter again;
    ASSERT_TRUE(again.open(file, 1, 8000, engine::WavFormat::float32));
    ASSERT_TRUE(again.append(std::vector<float>{0.4f}));
    again.close();
    auto all = engine::read_wav(file);
    ASSERT_TRUE(all) << all.error;
    EXPECT_EQ(all.clip->data(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));

    engine::WavWriter other;
    // The file holds one channel, so opening it with two fails, and the writer that failed to open
    // then refuses samples too.
    EXPECT_FALSE(other.open(file, 2, 8000, engine::WavFormat::float32)) << "another shape cannot be appended";
    EXPECT_FALSE(other.append(std::vector<float>{0.1f}));
}

// Every way a file can be bad gives an error naming the file, never a clip or a crash.
TEST_F(WavFiles, MalformedFilesGiveAClearError) {
    struct Case { const char* name; std::string content; };
    std::string header_only = "RIFF\x24\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x22\x56\x00\x00\x44\xac\x00\x00\x02\x00\x10\x00data\x00\x00\x00\x00";
    header_only.resize(44);
    // The truncated case claims a RIFF size of 0x7fffffff in a file of 16 bytes. The noise case
    // has no 0xff byte, so an MP3 decoder finds no frame sync in it.
    const Case cases[] = {
        {"empty.wav", ""},
        {"text.wav", "this is not audio at all"},
        {"truncated.wav", std::string("RIFF\xff\xff\xff\x7fWAVEfmt ", 16)},
        {"no_samples.wav", header_only},
        {"noise.mp3", std::string(4000, '\x5a')},
        {"text.mp3", "ID3 but nothing after it"},
    };
    for (const Case& c : cases) {
        const fs::path file = dir / c.name;
        // The temporary stream is destroyed at the end of the statement, which closes the file
        // before it is loaded.
        std::ofstream(file, std::ios::binary) << c.content;
        const engine::ClipResult r = engine::load_clip("file://" + file.string());
        EXPECT_FALSE(r) << c.name;
        EXPECT_NE(r.error.find(c.name), std::string::npos) << c.name << ": " << r.error;
    }
    const engine::ClipResult missing = engine::load_clip("file://" + (dir / "missing.wav").string());
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("missing.wav"), std::string::npos) << missing.error;
    EXPECT_FALSE(engine::write_wav(dir / "no_such_folder" / "x.wav",
                                   *engine::AudioClip::create("x", 1, 1, 8000)));
}

TEST_F(WavFiles, Mp3DecodesThroughAFileAddress) {
    const fs::path file = dir / "custom_q0.mp3";
    std::ofstream(file, std::ios::binary) << mp3_test::silent_frames(20);
    const engine::ClipResult r = engine::load_clip("file://" + file.string());
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.clip->frequency(), 44100);
    EXPECT_EQ(r.clip->channels(), 2);
    EXPECT_EQ(r.clip->name(), "custom_q0");
    // An MPEG-1 Layer III frame holds 1152 samples per channel, so 20 frames give at most 23040.
    // The lower bound allows for two frames lost at the edges.
    EXPECT_GE(r.clip->samples(), 18 * 1152);
    EXPECT_LE(r.clip->samples(), 20 * 1152);
}

}  // namespace
