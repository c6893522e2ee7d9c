// `--data` naming something that cannot be the device's data folder: one line on standard error
// and exit 2, for `run` and `speak` alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "scenes/registry.h"
#include "tests/runner/cli_run.h"

namespace {

namespace fs = std::filesystem;

// Four unusable folders are each tried with both commands, making eight runs that must all be
// refused.
TEST(DataFolder, ThatCannotBeOneStopsTheStartWithOneLine) {
    const fs::path root = fs::temp_directory_path() / ("rostrava-datafolder-" + std::to_string(std::random_device{}()));
    fs::create_directories(root);
    // Creates the parent folders, writes a file at the path and returns the path, so a case can
    // name the file itself or the folder around it.
    const auto file_at = [&](const fs::path& p) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "not a folder";
        return p;
    };
    struct Case {
        const char* what;
        fs::path data;
    };
    // Order matters: the first entry creates plain_file, which the last one needs in order to lie
    // below a file.
    const Case cases[] = {
        {"--data is a file", file_at(root / "plain_file")},
        {"a file where the app data folder goes", file_at(root / "a" / "data").parent_path()},
        {"a file where the device folder goes", file_at(root / "b" / "device").parent_path()},
        {"below a file", root / "plain_file" / "below"},
    };
    // The speech command gets real sample files, so the data folder is the only thing wrong with
    // its arguments.
    const std::string wav = (fs::path(ROSTRAVA_SOURCE_DIR) / "examples/sample_speech.wav").string();
    for (const Case& c : cases) {
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"run", "--data", c.data.string()},
              {"speak", wav, "--transcript", (fs::path(ROSTRAVA_SOURCE_DIR) / "examples/sample_speech.txt").string(),
               "--data", c.data.string()}}) {
            SCOPED_TRACE(std::string(c.what) + ", " + command[0]);
            const auto r = runner_test::run_cli(scenes::registry(), command);
            EXPECT_EQ(r.status, 2);
            // The message may go on after the path, but the newline count keeps it to a single
            // line.
            EXPECT_EQ(r.err.rfind("rostrava: the data folder " + c.data.string(), 0), 0u) << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_EQ(r.out, "");
        }
    }
    fs::remove_all(root);
}

}  // namespace
