// `rostrava` installed into a prefix of its own runs from a folder outside the source tree, on
// the content installed beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "tests/runner/binary_run.h"

namespace {

namespace fs = std::filesystem;
using runner_test::run_binary;

// Installs the build tree into a fresh temporary prefix and starts the installed executable from a
// sibling folder, so nothing can be found by accident through the working directory. The fixture
// does the install before each test and deletes the whole tree after it. The tests then judge each
// run by its exit status and by what it printed, first with the content where the install put it,
// then with that content moved away.
const fs::path examples = fs::path(ROSTRAVA_SOURCE_DIR) / "examples";

class SlowInstalled : public ::testing::Test {
protected:
    void SetUp() override {
        // This also creates `root`, which has to exist before the shell can open install.log in
        // it.
        fs::create_directories(elsewhere);
        const std::string install = "'" + std::string(ROSTRAVA_CMAKE) + "' --install '" + ROSTRAVA_BINARY_DIR +
                                    "' --prefix '" + prefix.string() + "' >'" + (root / "install.log").string() + "' 2>&1";
        // A fatal failure here makes gtest skip the test body, and the install log becomes the
        // message.
        ASSERT_EQ(std::system(install.c_str()), 0) << runner_test::read_file(root / "install.log");
    }
    void TearDown() override { fs::remove_all(root); }

    // Members are initialised in declaration order, so `root` must stay above the paths built from
    // it.
    const fs::path root = fs::temp_directory_path() / ("rostrava-install-" + std::to_string(std::random_device{}()));
    const fs::path prefix = root / "prefix";
    const fs::path elsewhere = root / "elsewhere";
    const fs::path installed = prefix / "bin" / "rostrava";
};

TEST_F(SlowInstalled, RunsTheSampleSpeechAndTheLaunchExampleFromAnotherFolder) {
    ASSERT_TRUE(fs::is_directory(prefix / "share" / "rostrava" / "bundles"));

    const auto speech = run_binary(installed, "speak --json '" + (examples / "sample_speech.wav").string() + "'", "", elsewhere);
    ASSERT_EQ(speech.status, 0) << speech.err;
    const auto report = nlohmann::json::parse(speech.out);
    EXPECT_GT(report["words"].get<int>(), 0) << speech.out;

    const std::string launch = (examples / "launch.txt").string();
    const auto run = run_binary(installed, "run --script '" + launch + "'", "", elsewhere);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find(launch + ": "), std::string::npos) << run.err;
    // The number of commands is left out of the match, so the example can grow without a change
    // here.
    EXPECT_NE(run.err.find(" commands ran to the end\n"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
}

// Without the installed content the run cannot start, unless --content names where it went.
TEST_F(SlowInstalled, TakesItsContentFromBesideItselfOrFromTheContentOption) {
    const fs::path moved = root / "moved_content";
    // After the rename the default place is empty while the same files remain usable under
    // `moved`.
    fs::rename(prefix / "share" / "rostrava", moved);
    const std::string script = "'" + (examples / "launch.txt").string() + "'";

    const auto missing = run_binary(installed, "run --script " + script, "", elsewhere);
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("rostrava: no content beside the executable (looked in " +
                               (prefix / "share" / "rostrava").string() + "); give --content DIR\n"),
              std::string::npos)
        << missing.err;

    const auto given = run_binary(installed, "run --content '" + moved.string() + "' --script " + script, "", elsewhere);
    EXPECT_EQ(given.status, 0) << given.err;
}

}  // namespace
