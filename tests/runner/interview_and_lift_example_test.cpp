// The interview-and-lift example, run by the built executable from the repository root as its
// README line runs it (the script feeds the microphone a file by its path from there).
#include <gtest/gtest.h>

#include <string>

#include "tests/runner/binary_run.h"

namespace {

TEST(InterviewAndLiftExample, TheExecutableRunsItToItsEnd) {
    const std::string script = "examples/interview_and_lift.txt";
    const auto r = runner_test::run_binary(
        ROSTRAVA_RUNNER,
        "run --build standalone --device daydream --setting user_email=ana@rostrava.example --script " + script, "",
        ROSTRAVA_SOURCE_DIR);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(script + ": 57 commands ran to the end\n"), std::string::npos) << r.err;
}

}  // namespace
