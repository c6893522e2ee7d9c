// The meetings example, run by the script runner and by the built executable.
#include <gtest/gtest.h>

#include <string>

#include "tests/runner/example_run.h"

namespace {

using web::sim::Response;

// Plays the meetings script twice: in process, where a simulated web server records the requests,
// and through the built executable. The in-process run registers its replies before the script
// starts, then checks what was reported and that the user is back in the main room.
const std::string script_path = std::string(ROSTRAVA_SOURCE_DIR) + "/examples/meetings.txt";

TEST(MeetingsExample, RunsBothMeetingsAndReportsTheEnglishMeetingsQuizAndCompletion) {
    drive::Driver d({.vr_device = "daydream"});
    for (const char* path : {"/resources/quiz_results", "/resources/complete_scenario"})
        d.web().on_post(path, Response::text("ok"));
    runner_test::run_example_from_the_main_room(d, script_path);

    const auto quiz = d.web().requests_to("/resources/quiz_results");
    // Two meetings are played but one result is expected, so the other meeting must send none. The
    // assertion also guards the indexing below.
    ASSERT_EQ(quiz.size(), 1u);
    EXPECT_EQ(quiz[0].field("room_name"), "english_meeting");
    EXPECT_EQ(quiz[0].field("quiz_results"), "100");
    const auto completed = d.web().requests_to("/resources/complete_scenario");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].field("room_name"), "english_meeting");
    EXPECT_EQ(d.active_scene(), "main_room_1");
    EXPECT_TRUE(d.errors().empty());
}

TEST(MeetingsExample, TheExecutableRunsItToItsEnd) {
    runner_test::expect_example_runs_to_its_end("--build standalone --device daydream", script_path, 86);
}

}  // namespace
