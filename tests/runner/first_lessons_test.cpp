// The example of the first lessons, run by the script runner against a simulated learning
// platform and by the built executable.
#include <gtest/gtest.h>

#include <string>

#include "app/usage/room_table.h"
#include "tests/runner/binary_run.h"
#include "tests/runner/example_run.h"

namespace {

using web::sim::Response;

const std::string script_path = std::string(ROSTRAVA_SOURCE_DIR) + "/examples/first_lessons.txt";

std::string empty_totals() {
    std::string rooms;
    for (int i = 0; i < usage::num_rooms; ++i) rooms += std::string(i ? "," : "") + R"({"entries":0,"time":0})";
    return R"({"total_app_sessions":0,"total_app_time":0,"room_data":[)" + rooms + "]}";
}

TEST(FirstLessonsExample, ReportsBothQuizzesAndTheCharityCompletionToThePlatform) {
    drive::Driver d({.vr_device = "daydream"});
    d.web().on_post("/resources/get_user_info/2", Response::text(empty_totals()));
    for (const char* path : {"/resources/update_user_info", "/resources/quiz_results", "/resources/complete_scenario"})
        d.web().on_post(path, Response::text("ok"));
    d.settings().set_string("user_email", "ana@rostrava.example");
    runner_test::run_example_from_the_main_room(d, script_path);

    const auto quizzes = d.web().requests_to("/resources/quiz_results");
    ASSERT_EQ(quizzes.size(), 2u);
    const char* expected[][2] = {{"pub_charity", "83"}, {"lea_listening1", "100"}};
    for (std::size_t i = 0; i < quizzes.size(); ++i) {
        SCOPED_TRACE(expected[i][0]);
        EXPECT_EQ(quizzes[i].field("user_email"), "ana@rostrava.example");
        EXPECT_EQ(quizzes[i].field("room_name"), expected[i][0]);
        EXPECT_EQ(quizzes[i].field("quiz_results"), expected[i][1]);
    }
    const auto completed = d.web().requests_to("/resources/complete_scenario");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].field("room_name"), "pub_charity");
    EXPECT_EQ(completed[0].field("scenario_status"), "complete");
    EXPECT_EQ(d.log().count("Quiz data upload complete!"), 2u);
    EXPECT_TRUE(d.log().contains("Completed scenario data upload complete!"));
    EXPECT_TRUE(d.errors().empty());
}

// The simulated server of the executable holds no learning platform: its uploads are answered
// 404 and logged as warnings, and nothing else may be.
TEST(FirstLessonsExample, TheExecutableRunsItToItsEnd) {
    runner_test::expect_example_runs_to_its_end(
        "--build standalone --device daydream --setting user_email=ana@rostrava.example", script_path, 69);
}

}  // namespace
