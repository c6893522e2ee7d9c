// The presentation-aids example, run by the built executable on a data folder holding the user's
// notes and ten recorded questions.
#include <gtest/gtest.h>

#include <fstream>

#include "drive/driver.h"
#include "tests/platform/mp3_frames.h"
#include "tests/runner/binary_run.h"

namespace {

namespace fs = std::filesystem;

TEST(PresentationAidsExample, TheExecutableRunsItToItsEnd) {
    drive::Driver scratch;   // for its temporary folder
    const fs::path device = scratch.working_directory() / "device";
    const fs::path data = device / "data";   // the app data folder of a run with --data
    fs::create_directories(data / "questions");
    std::string notes;
    for (int i = 0; i < 45; ++i) notes += "Point " + std::to_string(i + 1) + " of my talk\n";
    std::ofstream(data / "downloaded_notes.txt") << notes;
    for (int i = 1; i <= 10; ++i)
        std::ofstream(data / "questions" / ("custom_q" + std::to_string(i) + ".mp3"), std::ios::binary)
            << mp3_test::silent_seconds(2);

    const std::string script = std::string(ROSTRAVA_SOURCE_DIR) + "/examples/presentation_aids.txt";
    const auto r = runner_test::rostrava("run --build standalone --device daydream --data '" + device.string() +
                                         "' --script '" + script + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
}

}  // namespace
