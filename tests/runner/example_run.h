// An example script run by the built executable, as its README line runs it.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "drive/driver.h"
#include "drive/script.h"
#include "tests/runner/binary_run.h"

namespace runner_test {

// Runs the example script on the driver from the main room, where its README line starts it.
inline void run_example_from_the_main_room(drive::Driver& d, const std::string& script) {
    d.load("main_room_1");
    d.run_frames(1);
    std::ostringstream out;
    drive::ScriptRunner runner(d, out);
    runner.run(drive::parse_script(read_file(script)));
}

// The run must end with status 0, log no error and run all `commands` of the script.
inline void expect_example_runs_to_its_end(const std::string& options, const std::string& script, int commands) {
    const auto r = rostrava("run " + options + " --script '" + script + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(script + ": " + std::to_string(commands) + " commands ran to the end\n"), std::string::npos)
        << r.err;
}

}  // namespace runner_test
