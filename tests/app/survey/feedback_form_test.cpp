/*
 * Tests the survey from the decision to invite a user up to the upload of the answers. Opening the
 * main room with a stored address sends a status query; its reply decides whether the usage time
 * is asked for, and that time decides whether the invitation replaces the main canvas. The Invited
 * fixture starts with the invitation on show and lets tests answer through the buttons or by
 * calling the form directly. Replies have to be registered before the scene is loaded, because the
 * queries start from there.
 */
#include <gtest/gtest.h>

#include "app/survey/feedback_form.h"
#include "drive/driver.h"

namespace {

using web::sim::Response;

constexpr const char* status_url = "https://survey.rostrava.example/status";
constexpr const char* upload_url = "https://survey.rostrava.example/upload";
constexpr const char* usage_path = "/resources/get_user_special_info";

// Builds a usage reply whose data list has one entry, with the time next to an unrelated field
// that the form has to pass over.
std::string time_in_app(int seconds) {
    return R"({"data":[{"total_time_in_app":)" + std::to_string(seconds) + R"(,"eye_contact":3}]})";
}

// Separates being asked for usage from being invited: a user may pass the status query and still
// fall short on time.
struct Invitation {
    const char* name;
    Response status;
    std::string usage;
    bool usage_asked;
    bool invited;
};

TEST(Survey, InvitesOnlyUsersWhoHaveNotAnsweredAndSpentOver1500Seconds) {
    // The limit is exclusive: 1500 is not enough and 1501 is. Only the exact text "Not done" leads
    // on to the usage query. The last three cases carry 9000 seconds, so nothing but the status
    // can be what stops them.
    const Invitation cases[] = {
        {"1500 s", Response::text("Not done"), time_in_app(1500), true, false},
        {"1501 s", Response::text("Not done"), time_in_app(1501), true, true},
        {"no usage data", Response::text("Not done"), R"({"data":[]})", true, false},
        {"already answered", Response::text("Done"), time_in_app(9000), false, false},
        {"an unexpected status", Response::text("done"), time_in_app(9000), false, false},
        {"status query failed", Response::status(502), time_in_app(9000), false, false},
    };
    for (const Invitation& c : cases) {
        SCOPED_TRACE(c.name);
        drive::Driver d;
        d.settings().set_string("user_email", "ana@example.org");
        d.web().on_post(status_url, c.status);
        d.web().on_post(usage_path, Response::text(c.usage));
        d.load("main_room_1");
        d.run_for(0.5f);
        const auto status = d.web().requests_to(status_url);
        ASSERT_EQ(status.size(), 1u);
        EXPECT_EQ(status[0].field("email_address"), "ana@example.org");
        EXPECT_EQ(d.web().count(usage_path), c.usage_asked ? 1u : 0u);
        EXPECT_EQ(d.shown("quiz_all"), c.invited);
        EXPECT_EQ(d.shown("quiz_start"), c.invited);
        // The survey takes the place of the normal page, so these two are visible exactly when the
        // survey is not.
        EXPECT_EQ(d.shown("main_canvas"), !c.invited);
        EXPECT_EQ(d.shown("Canvas_code_button"), !c.invited);
    }
}

TEST(Survey, WithoutAnIdentityNothingIsAsked) {
    drive::Driver d;
    d.load("main_room_1");
    d.run_for(1);
    EXPECT_EQ(d.web().count(status_url), 0u);
    EXPECT_FALSE(d.shown("quiz_all"));
}

struct Invited : ::testing::Test {
    drive::Driver d;
    void SetUp() override {
        d.settings().set_string("user_email", "ana@example.org");
        d.web().on_post(status_url, Response::text("Not done"));
        // 2000 seconds lies above the limit of 1500, so the form gets as far as inviting.
        d.web().on_post(usage_path, Response::text(time_in_app(2000)));
        d.web().on_post(upload_url, Response::text("ok"));
        d.load("main_room_1");
        d.run_for(0.5f);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on
        // the invitation being shown.
        ASSERT_TRUE(d.shown("quiz_start"));
    }
    survey::feedback_form& form() { return *d.rt().find_component<survey::feedback_form>(); }
    // Answers run from 1 to 10 while the image array starts at 0, so answer 9 is found at index 8.
    engine::Color normal_colour(int v) { return form().ans_image[v - 1]->colors.normal; }
};

TEST_F(Invited, FiveAnswersAreUploadedWhenTheSurveyCloses) {
    ASSERT_TRUE(d.press("user_accepts_survey"));
    // The values differ from each other, so answers stored under the wrong question would be
    // noticed, and both ends of the scale, 1 and 10, are included.
    const int answers[] = {7, 3, 10, 1, 5};
    for (int q = 0; q < 5; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(d.text("feedback_q"), form().feedback_q_array[q]);
        // The question's sphere is coloured as soon as the question appears, before it is
        // answered.
        EXPECT_EQ(form().complete_sphere[q]->material->color, (engine::Color{0.2313726f, 0.4745098f, 0.8078431f, 1}));
        // This holds on each pass, so an answer to one question must not leave the button usable
        // for the next.
        EXPECT_FALSE(d.press("next_button")) << "a question is passed only once answered";
        ASSERT_TRUE(d.press("ans_image" + std::to_string(answers[q])));
        ASSERT_TRUE(d.press("next_button"));
    }
    EXPECT_FALSE(d.shown("quiz_main"));
    ASSERT_TRUE(d.press("close_feedback_form"));
    EXPECT_FALSE(d.shown("quiz_all"));
    EXPECT_TRUE(d.shown("main_canvas"));
    EXPECT_TRUE(d.shown("Canvas_code_button"));
    // Closing starts the upload; the frames give the request and its reply time to go through.
    d.run_frames(2);
    const auto uploads = d.web().requests_to(upload_url);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].field_names(),
              (std::vector<std::string>{"user_email", "user_ans1", "user_ans2", "user_ans3", "user_ans4", "user_ans5"}));
    // Field numbers start at 1, so the third answer, 10, is sent as user_ans3.
    for (int q = 0; q < 5; ++q) EXPECT_EQ(uploads[0].field("user_ans" + std::to_string(q + 1)), std::to_string(answers[q]));
    EXPECT_TRUE(d.log().contains("Score 3: 10"));
    EXPECT_TRUE(d.log().contains("Form upload complete!"));
}

TEST_F(Invited, ChoosingAgainReplacesTheAnswerAndMovesTheMark) {
    d.press("user_accepts_survey");
    d.press("ans_image4");
    d.press("ans_image9");
    EXPECT_EQ(form().user_ans_array[0], 9);
    const engine::Color chosen{0.2313726f, 0.4745098f, 0.8078431f, 0.7058824f};
    const engine::Color unchosen{0, 0, 0, 0.7372549f};
    // Only answer 9 may carry the mark; 4 must have returned to the unchosen colour along with the
    // eight that were never pressed.
    for (int v = 1; v <= 10; ++v) EXPECT_EQ(normal_colour(v), v == 9 ? chosen : unchosen) << v;
}

TEST_F(Invited, AnswersOutsideTheQuestionsOrTheScaleAreIgnored) {
    form().user_answer(5);   // the invitation is still on show: no question yet
    d.press("user_accepts_survey");
    // 0 and 11 lie just outside the scale on either side. As neither counts as an answer, the next
    // button stays hidden.
    form().user_answer(0);
    form().user_answer(11);
    EXPECT_FALSE(d.shown("next_button"));
    for (int q = 0; q < 5; ++q) {
        d.press("ans_image2");
        d.press("next_button");
    }
    form().user_answer(8);   // the closing page
    // The calls made before the first and after the last question left no trace: neither 5 nor 8
    // appears among the stored answers.
    EXPECT_EQ(form().user_ans_array, (std::array<int, 5>{2, 2, 2, 2, 2}));
    EXPECT_TRUE(d.shown("quiz_end"));
    EXPECT_TRUE(d.errors().empty());
}

}  // namespace
