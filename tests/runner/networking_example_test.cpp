// The networking example, run by the script runner and by the built executable.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "drive/script.h"
#include "tests/runner/binary_run.h"

namespace {

// Plays the networking script in process and then through the built executable. The first test can
// look into the scene the script ends in; the second sees only the exit status and the printed
// errors.
const std::string script_path = std::string(ROSTRAVA_SOURCE_DIR) + "/examples/networking.txt";

TEST(NetworkingExample, RunsBothEventsToTheirEndPanels) {
    drive::Driver d({.vr_device = "daydream"});
    // The scene is loaded and given a frame before the script's first command, which acts on
    // whatever is active.
    d.load("main_room_1");
    d.run_frames(1);
    std::ostringstream out;
    drive::ScriptRunner runner(d, out);
    // A command that fails throws out of `run`, so the checks below are reached only after the
    // whole script.
    runner.run(drive::parse_script(runner_test::read_file(script_path)));
    EXPECT_EQ(d.active_scene(), "sales_expo");
    EXPECT_TRUE(d.shown("finish_complete_scene"));
    EXPECT_TRUE(d.errors().empty());
}

TEST(NetworkingExample, TheExecutableRunsItToItsEnd) {
    const auto r = runner_test::rostrava("run --build standalone --device daydream --script '" + script_path + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
}

}  // namespace
