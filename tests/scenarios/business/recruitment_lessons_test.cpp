// The recruitment lessons in their scenes, driven as a user would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/driver.h"
#include "platform/lipsync.h"
#include "scenarios/business/course_rec_ans_int_q.h"
#include "scenarios/business/course_rec_skills_quiz.h"
#include "tests/course/lesson/answers.h"
#include "tests/scenarios/presentation/panels.h"

namespace {

using lesson_test::expect_shown;

// Loads the quiz scene up to its intro. Questions can be answered only after to_quiz has gone
// through the conversation.
struct SkillsQuiz {
    drive::Driver d;
    business::course_rec_skills_quiz* lesson = nullptr;

    explicit SkillsQuiz(int stored_male = 0) {
        // Zero means that nothing is stored, so the key stays absent and a test can tell whether
        // the lesson wrote it.
        if (stored_male) d.settings().set_int("networking_male", stored_male);
        d.load("rec_skills_quiz");
        EXPECT_TRUE(d.run_until([&] { return d.shown("intro_scene"); }, 6));
        lesson = d.get<business::course_rec_skills_quiz>("course_rec_skills_quiz");
    }
    // Through the five lines and the quiz intro to question 0.
    void to_quiz() {
        // The order is fixed: Next leaves the intro, five presses go through the lines, and one
        // more Next leaves the quiz intro.
        ASSERT_TRUE(d.press("next_sentence"));
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(d.press("next_question"));
        ASSERT_TRUE(d.press("next_sentence"));
    }
};

TEST(RecSkillsQuiz, PlaysTheFirstManWhateverIsStoredAndWritesNothing) {
    // A stored 1 would make the networking event switch to the second man. Here each value must
    // lead to the first.
    for (int stored : {0, 1, 2}) {
        SCOPED_TRACE(stored);
        SkillsQuiz room(stored);
        ASSERT_TRUE(room.d.press("next_sentence"));
        expect_shown(room.d, {"people_network1", "next_question"}, {"intro_scene"});
        room.d.run_for(2.1f);
        EXPECT_EQ(room.d.get<engine::LipSyncPlayer>("man1_MAIN")->speaking(), std::vector<std::string>{"networking/male1/aud1"});
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(room.d.press("next_question"));
        expect_shown(room.d, {"quiz_intro"}, {"people_network1", "next_question"});
        ASSERT_TRUE(room.d.press("next_sentence"));
        EXPECT_EQ(room.d.text("Text_answer1"), "Dom");
        // An absent key has to stay absent and a stored one keep its value; a write would disturb
        // the alternation of the lesson that shares this setting.
        EXPECT_EQ(room.d.settings().has("networking_male"), stored != 0);
        if (stored) {
            EXPECT_EQ(room.d.settings().get_int("networking_male"), stored);
        }
        EXPECT_TRUE(room.d.errors().empty());
    }
}

TEST(RecSkillsQuiz, ScoresEachQuestionInTurnAndShowsTheResultsAfterTheRest) {
    struct Case {
        int right;
        const char* words;
    };
    // 3 and 4, and 6 and 7, are the neighbours on either side of the two thresholds.
    const Case cases[] = {{3, "Distracted"}, {4, "Good Memory"}, {6, "Good Memory"}, {7, "Expert Memory"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        SkillsQuiz room;
        room.to_quiz();
        const char* questions[] = {"What was his name?", "Where is he based?", "What company does he work for?"};
        for (int q = 0; q < 7; ++q) {
            // Only the first three texts are compared, which is enough to show that the questions
            // come in order and keeps the index inside the array.
            if (q < 3) {
                EXPECT_EQ(room.d.text("Text_question"), questions[q]);
            }
            // The first c.right questions are answered correctly and the rest wrongly: with 4,
            // questions 0 to 3 are right and 4 to 6 wrong.
            ASSERT_TRUE(room.d.press(lesson_test::answer_button(*room.lesson, q, q < c.right))) << q;
        }
        EXPECT_FALSE(room.d.press("answer1_button")) << "the answers rest after the seventh";
        // The results come 1.5 s after the seventh answer, between this check and the one at 1.6
        // s.
        room.d.run_for(1.4f);
        EXPECT_FALSE(room.d.shown("quiz_results"));
        room.d.run_for(0.2f);
        expect_shown(room.d, {"quiz_results", "people_network1"}, {});
        EXPECT_EQ(room.d.text("result_text"), c.words);
        EXPECT_EQ(room.d.text("result_num"), std::to_string(c.right) + " / 7");
        // Now 4.7 s after the last answer, when the results have closed again and the buttons are
        // back.
        room.d.run_for(3.1f);
        EXPECT_FALSE(room.d.shown("quiz_results"));
        // Remembered because the buttons react again after the results. The eighth press is
        // accepted by the button, yet it must alter neither the count nor the last sphere.
        const int right = room.lesson->result_counter;
        EXPECT_TRUE(room.d.press("answer1_button")) << "the answers take the pointer again";
        EXPECT_EQ(room.lesson->result_counter, right) << "an eighth answer changes nothing";
        EXPECT_EQ(room.d.get<engine::Renderer>("correct_sphere6")->material->color,
                  (c.right == 7 ? engine::Color{0.33f, 1, 0.35f, 1} : engine::Color{1, 0, 0, 1}));
        EXPECT_TRUE(room.d.errors().empty());
    }
}

// Follows the lesson from its narration to its last question. The interviewer has two lines, each
// 1 s after its press.
TEST(RecAnsIntQ, NarratesThenAsksTwoQuestionsAndAThirdNextPlaysNothing) {
    drive::Driver d;
    d.load("rec_ans_int_q");
    ASSERT_TRUE(d.run_until([&] { return d.shown("canvas_intro"); }, 6));
    EXPECT_FALSE(d.shown("female4_Rigmo_walking"));
    EXPECT_FALSE(d.shown("avatars"));
    auto* narrator = d.get<engine::AudioSource>("admin_sound");
    d.run_for(0.9f);
    // A position of exactly 0 means the narration has not begun; 0.2 s later, at 1.1 s, it is past
    // its 1 s delay.
    EXPECT_EQ(narrator->playback_position(), 0.0f);
    d.run_for(0.2f);
    // Asserted so that the clip is looked at only once something is playing.
    ASSERT_GT(narrator->playback_position(), 0.0f) << "narration 0 after 1 s";
    EXPECT_EQ(narrator->clip()->name(), "sal_net2_1");
    auto* man = d.get<engine::LipSyncPlayer>("man1_sal_MAIN");
    ASSERT_TRUE(d.press("next_sentence"));
    expect_shown(d, {"next_question", "avatars"}, {"canvas_intro"});
    d.run_for(1.1f);
    EXPECT_EQ(man->speaking(), std::vector<std::string>{"tell_me_about_yourself"});
    ASSERT_TRUE(d.press("next_question"));
    d.run_for(1.1f);
    // Asserted before back(), which needs a list that is not empty; the latest line is the last in
    // it.
    ASSERT_EQ(man->lines_started(), 2);
    EXPECT_EQ(man->speaking().back(), "why_this_role");
    ASSERT_TRUE(d.press("next_question"));
    // Far longer than the 1 s delay of a line, so a third one would have started by now.
    d.run_for(5);
    EXPECT_EQ(man->lines_started(), 2);
    EXPECT_TRUE(d.errors().empty());
}

}  // namespace
