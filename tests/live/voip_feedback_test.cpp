// Peer feedback with three members on one simulated room service: one picks whose talk is rated,
// the others answer, and every client shows the means over the submissions since the room began.
#include <gtest/gtest.h>

#include <cmath>

#include "live/voip_feedback/voip_feedback.h"
#include "tests/live/meeting.h"

namespace {

using live_test::Meeting;
using web::sim::Response;

constexpr const char* questions_path = "/resources/feedback_questions";
constexpr const char* answers_path = "/resources/submit_feedback_answers";

TEST(MeanText, OneDecimalHalvesToEvenInTheShortestForm) {
    const std::pair<float, const char*> cases[] = {
        {7.0f, "7"}, {7.5f, "7.5"}, {7.25f, "7.2"}, {7.75f, "7.8"}, {10.0f, "10"}, {1.04f, "1"}, {8.0f / 3, "2.7"}};
    for (const auto& [mean, text] : cases) EXPECT_EQ(live::mean_text(mean), text) << mean;
}

class PeerFeedback : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::size_t i = 0; i < m.size(); ++i) m[i].web().on_post(answers_path, Response::text("ok"));
        ASSERT_TRUE(m.run_until([&] { return m.all_know_every_email(); }, 10));
    }
    live::voip_feedback& form(std::size_t i) { return *m[i].get<live::voip_feedback>("voip_feedback"); }
    // Member i picks the member listed at `index` for a rating.
    void pick(std::size_t i, int index) {
        EXPECT_TRUE(m[i].press("feedback_start"));
        EXPECT_TRUE(m[i].press("feedback_names_btn_" + std::to_string(index)));
        m.members().run_frames(10);
    }
    void answer(std::size_t i, std::array<int, 5> answers) {
        ASSERT_TRUE(m[i].press("start_main_feedback"));
        for (int a : answers) {
            ASSERT_FALSE(m[i].shown("next_part"));
            ASSERT_TRUE(m[i].press("user_answer_" + std::to_string(a)));
            ASSERT_TRUE(m[i].press("next_part"));
        }
        ASSERT_TRUE(m[i].press("close_feedback_form"));
        m.members().run_frames(10);
    }
    void expect_everywhere(const std::string& name, const std::string& text) {
        for (std::size_t i = 0; i < m.size(); ++i) EXPECT_EQ(m[i].text(name), text) << name << " on " << i;
    }

    Meeting m{{{"Ana", "ana@rostrava.example", 1}, {"Bo", "bo@rostrava.example", 2}, {"Cy", "cy@rostrava.example", 5}}};
};

TEST_F(PeerFeedback, EveryClientShowsTheMeansOfEverySubmissionSinceTheRoomBegan) {
    m[0].web().on_post(questions_path, Response::text(R"({"1":"Was the opening clear?","3":7})"));
    pick(0, 1);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(m[i].shown("quiz_start"));
        EXPECT_FALSE(m[i].shown("feedback_select_user"));
        EXPECT_EQ(form(i).user_getting_feedback, "bo@rostrava.example");
    }
    answer(0, {8, 5, 5, 5, 5});
    answer(1, {6, 5, 5, 5, 5});
    answer(2, {7, 5, 5, 5, 5});
    expect_everywhere("avg_user_score_0", "7");
    expect_everywhere("num_submits", "Submits: 3");
    EXPECT_EQ(m[0].text("question_disp_0"), "Was the opening clear?");
    EXPECT_EQ(m[0].text("question_disp_2"), "Was the message clear?");   // not a text: kept
    EXPECT_EQ(m[1].text("question_disp_0"), "How well overall did this person perform?");
    const auto sent = m[2].web().requests_to(answers_path).back();
    EXPECT_EQ(sent.field("subject_email"), "bo@rostrava.example");
    EXPECT_EQ(sent.field("responder_email"), "cy@rostrava.example");
    EXPECT_EQ(sent.field("question_1_answer"), "7");
    EXPECT_EQ(sent.field("question_2_text"), "Did you feel engaged?");
    // A second rating in the same room goes on from the first: (8, 6, 7, 7) over question 1.
    ASSERT_TRUE(m[0].press("close_feedback_panel"));
    m.members().run_frames(10);
    pick(1, 0);
    answer(2, {7, 5, 5, 5, 5});
    expect_everywhere("avg_user_score_0", "7");
    expect_everywhere("num_submits", "Submits: 4");
}

TEST_F(PeerFeedback, TwoSubmissionsOfEightAndSevenShowSevenAndAHalf) {
    pick(0, 0);
    answer(1, {8, 1, 10, 4, 4});
    answer(2, {7, 2, 10, 3, 4});
    expect_everywhere("avg_user_score_0", "7.5");
    expect_everywhere("avg_user_score_1", "1.5");
    expect_everywhere("avg_user_score_2", "10");
    expect_everywhere("num_submits", "Submits: 2");
}

// What no member's own form sends is ignored: a subject who is no member, answers outside 1..10,
// means another client computed, an answer with no question on show.
TEST_F(PeerFeedback, ForgedSubjectsScoresAndMeansAreIgnored) {
    auto& view = *m[2].get<rooms::NetworkView>("voip_feedback");
    view.rpc_all("start_voip_feedback_with_known_subject", std::string("eve@rostrava.example"));
    view.rpc_all("user_feedback_score", std::vector<int>{11, 5, 5, 5, 5});
    view.rpc_all("user_feedback_score", std::vector<int>{5, 5, 5, 5});
    view.rpc_all("display_feedback", std::vector<float>{1, 1, 1, 1, 1});
    m.members().run_frames(10);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(m[i].shown("feedback_canvas"));
        EXPECT_TRUE(form(i).user_feedback_avg.empty());
        EXPECT_FALSE(m[i].shown("feedback_display"));
        EXPECT_TRUE(form(i).user_getting_feedback.empty());
    }
    form(0).user_answer(4);   // no question on show
    EXPECT_EQ(form(0).user_ans_array, (std::array<int, 5>{}));
}

// In room 1 the form stands at the member's seat, turned as the seat is; a second trigger turns
// it no further.
TEST_F(PeerFeedback, TheFormTakesItsSeatsPose) {
    m[0].press("feedback_show");
    m.members().run_frames(10);
    m[0].press("feedback_show");
    m.members().run_frames(10);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const engine::Object* canvas = form(i).feedback_canvas.get();   // hidden until a rating starts
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(live_test::near(canvas->transform().position(), live_test::camera_seat("voip_room1", static_cast<int>(i))));
        const float yaw = live::live_room_named("voip_room1")->seats[i].yaw;
        EXPECT_NEAR(std::remainder(canvas->transform().euler_angles().y - yaw, 360.0f), 0, 0.01f);
    }
}

// A member vanishing while the others rate: their answers still make the means everywhere.
TEST_F(PeerFeedback, AMemberVanishingMidRatingLeavesTheOthersTheirMeans) {
    pick(0, 1);
    ASSERT_TRUE(m.members().hub()->vanish(m.id, 3));
    m.members().run_frames(10);
    answer(0, {9, 9, 9, 9, 9});
    answer(1, {8, 8, 8, 8, 8});
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(m[i].text("avg_user_score_0"), "8.5") << i;
}

}  // namespace
