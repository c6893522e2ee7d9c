// The practice lessons' example, run by the script runner against a simulated learning platform
// and by the built executable.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/runner/binary_run.h"
#include "tests/runner/example_run.h"

namespace {

using web::sim::Response;

const std::string script_path = std::string(ROSTRAVA_SOURCE_DIR) + "/examples/lessons_practice.txt";
constexpr const char* options = "--build standalone --device daydream --setting user_email=ana@rostrava.example";
constexpr const char* upload_path = "/resources/voice_recording";

TEST(LessonsPracticeExample, PublishesTheStoryAndEndsWithTheTraineesQuestions) {
    drive::Driver d({.vr_device = "daydream"});
    d.web().on_post(upload_path, Response::text("saved"));
    d.settings().set_string("user_email", "ana@rostrava.example");
    runner_test::run_example_from_the_main_room(d, script_path);

    EXPECT_EQ(d.active_scene(), "ttt_questions");
    EXPECT_TRUE(d.shown("canvas_finish_scene"));
    const auto sent = d.web().requests_to(upload_path);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("room_name"), "pbs_story_type");
    EXPECT_EQ(sent[0].field("email_address"), "ana@rostrava.example");
    EXPECT_EQ(sent[0].field("share"), "1");
    ASSERT_NE(sent[0].file("file"), nullptr);
    EXPECT_GT(sent[0].file("file")->bytes.size(), 44u);
    EXPECT_TRUE(d.errors().empty());
}

// The executable's simulated server holds no learning platform, so the published recording's
// upload is refused: that is the run's one error, and the script still runs to its end.
TEST(LessonsPracticeExample, TheExecutableRunsItToItsEnd) {
    const auto r = runner_test::rostrava(std::string("run ") + options + " --script '" + script_path + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(script_path + ": 114 commands ran to the end\n"), std::string::npos) << r.err;
    std::istringstream lines(r.err);
    std::vector<std::string> errors;
    for (std::string line; std::getline(lines, line);)
        if (line.find("[error]") != std::string::npos) errors.push_back(line);
    EXPECT_EQ(errors, std::vector<std::string>{"[error] HTTP/1.1 404 Not Found"}) << r.err;
}

}  // namespace
