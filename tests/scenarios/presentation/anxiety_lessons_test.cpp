// The speaking-anxiety conversation and names exercise in their rooms, driven as a user would.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "platform/lipsync.h"
#include "platform/ui.h"
#include "tests/scenarios/presentation/panels.h"

namespace {

using lesson_test::expect_shown;

// The conversation room, opened as far as its introduction. Tests press Next and step simulated
// time around the 1.5 s that pass between a press and its question, then ask the lip-sync player
// what is being said. The avatar is hidden until the first Next, so the constructor also checks
// that it doesn't appear early.
struct Conversation {
    drive::Driver d;
    Conversation() {
        d.load("anx_convo");
        EXPECT_TRUE(d.run_until([&] { return d.shown("intro_scene"); }, 5.5f));
        EXPECT_FALSE(d.shown("avatar_anx_convo"));
    }
    engine::LipSyncPlayer& player() { return *d.get<engine::LipSyncPlayer>("avatar_anx_convo"); }
};

TEST(AnxietyConversation, FiveQuestionsEachAfterItsNextThenTheFinish) {
    Conversation room;
    drive::Driver& d = room.d;
    ASSERT_TRUE(d.press("next_question"));
    expect_shown(d, {"avatar_anx_convo", "btn_next_q"}, {"intro_scene", "canvas_finish"});
    // The first question belongs to "next_question", pressed above; the other four each need a
    // press of "btn_next_q".
    for (int q = 0; q < 5; ++q) {
        SCOPED_TRACE(q);
        if (q > 0) {
            ASSERT_TRUE(d.press("btn_next_q"));
        }
        // Checking at 1.4 s and again at 1.6 s encloses the 1.5 s delay without depending on the
        // exact frame.
        d.run_for(1.4f);
        EXPECT_TRUE(room.player().speaking().empty()) << "not before 1.5 s";
        d.run_for(0.2f);
        EXPECT_EQ(room.player().speaking(), std::vector<std::string>{"anxiety/convo/question" + std::to_string(q + 1)});
        // Lets the question run on before the next press. The silence expected 1.4 s after that
        // press needs the old line to be over by then.
        d.run_for(3);
    }
    // After the fifth question the same button opens the finish and takes itself away.
    ASSERT_TRUE(d.press("btn_next_q"));
    expect_shown(d, {"canvas_finish"}, {"btn_next_q"});
    EXPECT_TRUE(d.errors().empty());
}

// Next pressed before a question has started: each question still comes, 1.5 s after its own press.
TEST(AnxietyConversation, RapidNextStillAsksEachQuestionInTurn) {
    Conversation room;
    drive::Driver& d = room.d;
    ASSERT_TRUE(d.press("next_question"));
    d.run_for(0.5f);
    ASSERT_TRUE(d.press("btn_next_q"));
    d.run_for(0.5f);
    ASSERT_TRUE(d.press("btn_next_q"));
    // The checks fall at 1.6, 2.1 and 2.6 s, each 0.1 s after a question is due.
    d.run_for(0.6f);
    EXPECT_EQ(room.player().lines_started(), 1);
    d.run_for(0.5f);
    EXPECT_EQ(room.player().lines_started(), 2);
    d.run_for(0.5f);
    EXPECT_EQ(room.player().lines_started(), 3);
    // The newest line is read from the end, as earlier ones may still be in the list.
    EXPECT_EQ(room.player().speaking().back(), "anxiety/convo/question3");
}

// The names exercise's answers: Carl, Thomas, Linda, Amaan, Brian, Sarah, Sophie are right.
constexpr std::array<int, 7> right_answers = {0, 1, 0, 2, 0, 1, 1};

// The names exercise, two frames after loading. It alternates between meeting a group and being
// asked about it: questions 0 to 2 follow the first meeting, 3 to 6 the second. The helpers don't
// check where the lesson stands, so a test must call them in that order and wait out the rest
// between the parts.
struct Names {
    drive::Driver d;
    Names() {
        d.load("anx_name_eye");
        d.run_frames(2);
    }
    // Two presses lead through the meeting to the first question. A failed ASSERT in here leaves
    // this helper but not the test that called it.
    void meet_first_group() {
        ASSERT_TRUE(d.press("next_sentence"));
        ASSERT_TRUE(d.press("next_sentence"));
    }
    void meet_second_group() {
        ASSERT_TRUE(d.press("next_sentence"));
        ASSERT_TRUE(d.press("next_sentence"));
    }
    // Buttons count from 0. The result is false when the press is refused, which the rest between
    // the parts relies on.
    bool answer(int b) { return d.press("answer_btn_" + std::to_string(b)); }
    engine::Color sphere(int q) const {
        return d.get<engine::Renderer>("correct_sphere" + std::to_string(q))->material->color;
    }
    std::array<std::string, 3> names() const {
        return {d.text("ans1").value_or(""), d.text("ans2").value_or(""), d.text("ans3").value_or("")};
    }
};

// The rows and right_answers share their index: in row 3, answer 2 is Amaan.
TEST(AnxietyNames, EachQuestionShowsItsPersonAndNames) {
    const std::array<std::array<std::string, 3>, 7> rows = {{{"Carl", "Jason", "Joseph"},
                                                            {"Anthony", "Thomas", "George"},
                                                            {"Linda", "Maria", "Sarah"},
                                                            {"Donald", "Mark", "Amaan"},
                                                            {"Brian", "Michael", "Kevin"},
                                                            {"Patricia", "Sarah", "Susan"},
                                                            {"Mary", "Sophie", "Laura"}}};
    Names room;
    expect_shown(room.d, {"intro_scene", "env_conf_room"}, {"quiz_canvas", "avatar_group1", "avatar_group2"});
    room.meet_first_group();
    for (int q = 0; q < 7; ++q) {
        SCOPED_TRACE(q);
        if (q == 3) {
            // The third answer starts a rest of 1.5 s before the second meeting opens, so 1.6 s is
            // just enough.
            room.d.run_for(1.6f);
            expect_shown(room.d, {"env_conf_room", "convo_section2"}, {"quiz_canvas"});
            room.meet_second_group();
        }
        expect_shown(room.d, {"quiz_canvas", "avatars_quiz" + std::to_string(q)}, {"env_conf_room", "nav_buttons_main"});
        EXPECT_EQ(room.names(), rows[static_cast<std::size_t>(q)]);
        ASSERT_TRUE(room.answer(right_answers[static_cast<std::size_t>(q)]));
        // The answered person disappears with the press itself, before another frame runs.
        EXPECT_FALSE(room.d.shown("avatars_quiz" + std::to_string(q)));
    }
}

TEST(AnxietyNames, TheScoreRatesTheMemory) {
    struct Case {
        int right;   // the first `right` questions answered right, the rest wrong
        const char* words;
        const char* number;
    };
    const engine::Color green{0.33f, 1, 0.35f, 1}, red{1, 0, 0, 1};
    // The scores 3 and 4 lie on both sides of the change from "Distracted" to "Good Memory"; 7 is
    // the full score.
    for (const Case c : {Case{7, "Expert Memory", "7 / 7"}, Case{4, "Good Memory", "4 / 7"}, Case{3, "Distracted", "3 / 7"}}) {
        SCOPED_TRACE(c.right);
        Names room;
        room.meet_first_group();
        for (int q = 0; q < 7; ++q) {
            if (q == 3) {
                room.d.run_for(1.6f);
                room.meet_second_group();
            }
            const int right = right_answers[static_cast<std::size_t>(q)];
            // The wrong answer is the next button, wrapping round: for a right answer of 2 it is
            // (2 + 1) % 3 = 0.
            ASSERT_TRUE(room.answer(q < c.right ? right : (right + 1) % 3));
            // A sphere takes its colour with the answer, so it can be read before the rest is
            // over.
            EXPECT_EQ(room.sphere(q), q < c.right ? green : red) << q;
        }
        room.d.run_for(1.6f);
        expect_shown(room.d, {"quiz_results", "env_conf_room"}, {"quiz_canvas", "finish_scene"});
        EXPECT_EQ(room.d.text("result_text"), c.words);
        EXPECT_EQ(room.d.text("result_num"), c.number);
        EXPECT_TRUE(room.d.errors().empty());
    }
}

// After each quiz part the answers refuse clicks for 1.5 s; then the lesson moves on by itself:
// to the second meeting after the first part, to the results for 3 s and the finish after the second.
TEST(AnxietyNames, TheAnswersRestAfterEachPart) {
    Names room;
    room.meet_first_group();
    // The right answers of this part are 0, 1 and 0, so the first press is wrong and the next two
    // are right.
    ASSERT_TRUE(room.answer(1));
    ASSERT_TRUE(room.answer(1));
    ASSERT_TRUE(room.answer(0));
    // During the rest the quiz canvas stays, but the third person is already gone.
    expect_shown(room.d, {"quiz_canvas"}, {"avatars_quiz2", "convo_section2"});
    EXPECT_FALSE(room.answer(0)) << "refused during the rest";
    room.d.run_for(1.4f);
    // Still 0.1 s before the end of the rest, so the press must be refused and must not shorten
    // the wait.
    EXPECT_FALSE(room.answer(1));
    EXPECT_FALSE(room.d.shown("convo_section2"));
    room.d.run_for(0.2f);
    expect_shown(room.d, {"convo_section2", "env_conf_room"}, {"quiz_canvas"});

    room.meet_second_group();
    // These four are right. With two from the first part that makes the 6 of 7 expected below.
    for (int q = 3; q < 7; ++q) ASSERT_TRUE(room.answer(right_answers[static_cast<std::size_t>(q)]));
    room.d.run_for(1.4f);
    EXPECT_FALSE(room.answer(0));
    expect_shown(room.d, {"quiz_canvas"}, {"quiz_results"});
    room.d.run_for(0.2f);
    expect_shown(room.d, {"quiz_results"}, {"quiz_canvas", "finish_scene"});
    EXPECT_EQ(room.d.text("result_num"), "6 / 7") << "question 0 was answered wrong";
    // The results came about 1.5 s after the last answer and were seen at 1.6 s. This goes to 4.4
    // s, just before their 3 s are over.
    room.d.run_for(2.8f);
    expect_shown(room.d, {"quiz_results"}, {"finish_scene"});
    // At 4.6 s the results have had their 3 s and the finish has taken their place.
    room.d.run_for(0.2f);
    expect_shown(room.d, {"finish_scene"}, {"quiz_results"});
}

}  // namespace
