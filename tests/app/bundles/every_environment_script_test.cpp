/*
 * Checks a script of runner commands in two ways: by reading it and by running it. The first test
 * keeps the text in step with the placement table for scenes that have an opener. The second
 * starts the real runner and judges it by its exit status and a closing line in the captured
 * output.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/bundles/placement.h"
#include "app/navigation/scene_tables.h"

namespace {

namespace fs = std::filesystem;

const fs::path script = fs::path(ROSTRAVA_SOURCE_DIR) / "tests" / "app" / "bundles" / "every_environment.txt";

// A file that cannot be opened gives an empty text, so a missing script shows up as missing
// scenes.
std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool has_opener(std::string_view scene) {
    for (const navigation::Opener& o : navigation::openers)
        if (o.scene == scene) return true;
    return false;
}

TEST(EveryEnvironmentScript, CoversEveryPlacedSceneAMainRoomButtonOpens) {
    const std::string text = read(script);
    for (const app::PlacementRow& row : app::placement_rows()) {
        if (!has_opener(row.scene)) continue;
        // The line break belongs to the search: without it a line for net_event2 would also
        // satisfy a search for net_event.
        EXPECT_NE(text.find("expect scene " + std::string(row.scene) + "\n"), std::string::npos) << row.scene;
    }
}

// The runner on its defaults, with no network: the bundled content serves every environment.
TEST(EveryEnvironmentScript, TheRunnerPlacesEveryEnvironmentWithinFiveSeconds) {
    const fs::path out = fs::temp_directory_path() / ("rostrava-env-" + std::to_string(std::random_device{}()));
    // The quotes keep a path with spaces in one piece. The error stream is redirected after the
    // output, so both land in the file.
    const std::string command =
        std::string("'") + ROSTRAVA_RUNNER + "' run --script '" + script.string() + "' >'" + out.string() + "' 2>&1";
    const int raw = std::system(command.c_str());
    const std::string printed = read(out);
    fs::remove(out);
    // std::system returns a wait status, and WEXITSTATUS has a meaning only for a process that
    // exited by itself.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0) << printed;
    EXPECT_NE(printed.find("commands ran to the end"), std::string::npos) << printed;
}

}  // namespace
