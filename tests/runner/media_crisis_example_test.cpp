// The media and crisis example, run by the script runner and by the built executable.
#include <gtest/gtest.h>

#include <string>

#include "tests/runner/binary_run.h"
#include "tests/runner/example_run.h"

namespace {

const std::string script_path = std::string(ROSTRAVA_SOURCE_DIR) + "/examples/media_crisis.txt";

TEST(MediaCrisisExample, RunsThePressRoomTheStudioAndTheAmbushToTheirEnds) {
    drive::Driver d({.vr_device = "daydream"});
    runner_test::run_example_from_the_main_room(d, script_path);
    EXPECT_EQ(d.active_scene(), "crisis_ambush");
    EXPECT_TRUE(d.shown("canvas_exit"));
    EXPECT_TRUE(d.errors().empty());
}

TEST(MediaCrisisExample, TheExecutableRunsItToItsEnd) {
    runner_test::expect_example_runs_to_its_end("--build standalone --device daydream", script_path, 75);
}

}  // namespace
