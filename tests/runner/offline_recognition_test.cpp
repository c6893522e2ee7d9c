// `rostrava speak` with the offline recogniser on real recordings: its word error rate on the
// transcribed recordings of pocketsphinx-testdata, and a spoken filled pause in the report.
#include <gtest/gtest.h>

#include <future>
#include <random>

#include "bench/recognition_corpus.h"
#include "tests/runner/binary_run.h"

namespace {

namespace fs = std::filesystem;
namespace rc = recognition_corpus;

struct Folder {
    const fs::path path = fs::temp_directory_path() / ("rostrava-offline-" + std::to_string(std::random_device{}()));
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
};

// What bench/recognition_accuracy.cpp measured for our path over all the recordings, in percent.
constexpr double measured_word_error_rate = 36.6;

TEST(SlowRecognitionAccuracy, TheWordErrorRateOnTheTestRecordingsStaysWithinTwoPointsOfTheMeasuredOne) {
    const Folder folder;
    const std::vector<rc::Recording> recordings = rc::recordings();
    ASSERT_EQ(recordings.size(), 12u);
    // A few at a time: each run loads the model and decodes on one core.
    constexpr std::size_t at_once = 4;
    rc::WordErrors all;
    for (std::size_t from = 0; from < recordings.size(); from += at_once) {
        std::vector<std::future<rc::Heard>> running;
        for (std::size_t i = from; i < std::min(from + at_once, recordings.size()); ++i)
            running.push_back(std::async(std::launch::async, [&, i] {
                return rc::through_speak(ROSTRAVA_RUNNER, recordings[i], folder.path);
            }));
        for (std::size_t i = 0; i < running.size(); ++i) {
            const rc::Heard heard = running[i].get();
            all += heard.errors;
            std::cout << recordings[from + i].name << ": " << heard.errors.errors << " of " << heard.errors.words
                      << " words wrong: " << heard.transcript << "\n";
        }
    }
    EXPECT_EQ(all.words, 101);
    EXPECT_LE(all.percent(), measured_word_error_rate + 2) << all.errors << " of " << all.words << " words wrong";
}

// espeak-ng says "um" so that the decoder hears a filled pause; the same words without it give none.
TEST(SlowOfflineSpeak, ASpokenFilledPauseIsAHesitationInTheReport) {
    const Folder folder;
    struct Case {
        const char* said;
        int markers;       // in the transcript
        int hesitations;   // each marker counts as a word and once more for its final result
    };
    const Case cases[] = {
        {"Thank you, um, for coming today.", 1, 2},
        {"Thank you for coming today.", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        const fs::path wav = folder.path / "spoken.wav";
        const std::string speak = "espeak-ng -v en-us -s 130 -w '" + wav.string() + "' '" + c.said + "'";
        ASSERT_EQ(std::system(speak.c_str()), 0) << "espeak-ng could not speak";
        const auto r = runner_test::rostrava("speak '" + wav.string() + "' --json");
        ASSERT_EQ(r.status, 0) << r.err;
        const auto report = nlohmann::json::parse(r.out);
        const std::string transcript = report["transcript"];
        int markers = 0;
        for (std::size_t at = 0; (at = transcript.find("%HESITATION", at)) != std::string::npos; ++at) ++markers;
        EXPECT_EQ(markers, c.markers) << transcript;
        EXPECT_EQ(report["hesitations"], c.hesitations) << transcript;
    }
}

}  // namespace
