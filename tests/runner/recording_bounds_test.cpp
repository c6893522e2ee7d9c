// Recordings at a sample rate the microphone does not take, or longer than a speech may last, are
// refused with one line before anything runs: by `speak`, and by the microphone a script feeds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "drive/driver.h"
#include "drive/script.h"
#include "scenes/registry.h"
#include "tests/runner/cli_run.h"

namespace {

namespace fs = std::filesystem;

// A 16-bit mono PCM WAV of `frames` silent frames at `rate`; the samples are a hole in the file,
// so a long recording costs no disk.
void write_wav(const fs::path& p, std::uint32_t rate, std::uint64_t frames) {
    std::string h;
    const auto le = [&h](std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) h += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    const std::uint64_t data = frames * 2;
    h += "RIFF";
    le(36 + data, 4);
    h += "WAVEfmt ";
    le(16, 4), le(1, 2), le(1, 2), le(rate, 4), le(rate * 2, 4), le(2, 2), le(16, 2);
    h += "data";
    le(data, 4);
    std::ofstream(p, std::ios::binary) << h;
    fs::resize_file(p, h.size() + data);
}

runner_test::CliOutcome speak(const fs::path& wav) {
    const std::string transcript = (fs::path(ROSTRAVA_SOURCE_DIR) / "examples/sample_speech.txt").string();
    return runner_test::run_cli(scenes::registry(), {"speak", wav.string(), "--transcript", transcript});
}

TEST(RecordingBounds, RatesOutside8kTo192kHzAndSpeechesOverTwoHoursAreRefused) {
    const fs::path folder = fs::temp_directory_path() / ("rostrava-bounds-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    struct Case {
        const char* what;
        std::uint32_t rate;
        std::uint64_t frames;
        const char* error;   // nullptr: taken
    };
    const Case cases[] = {
        {"1 Hz", 1, 669051, "its sample rate of 1 Hz is outside the 8000 to 192000 Hz a recording may have"},
        {"7999 Hz", 7999, 8000, "its sample rate of 7999 Hz is outside"},
        {"192001 Hz", 192001, 192001, "its sample rate of 192001 Hz is outside"},
        {"8000 Hz", 8000, 8000, nullptr},
        {"192000 Hz", 192000, 192000, nullptr},
        {"two hours and a second", 8000, 8000ull * 7201, "the speech lasts 7201 s, longer than the 7200 s a speech may last"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path wav = folder / "speech.wav";
        write_wav(wav, c.rate, c.frames);
        if (c.frames <= 192001) {
            drive::Driver d;
            const engine::FileStatus fed = d.mic().feed_file(wav);
            EXPECT_EQ(static_cast<bool>(fed), c.error == nullptr) << fed.error;
            if (c.error) {
                EXPECT_NE(fed.error.find(c.error), std::string::npos) << fed.error;
            }
        }
        if (!c.error) continue;
        const auto r = speak(wav);
        EXPECT_EQ(r.status, 2) << r.out;
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    fs::remove_all(folder);
}

}  // namespace
