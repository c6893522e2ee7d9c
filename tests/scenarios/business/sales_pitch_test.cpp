// The sales pitch in its room and its client edition's twin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/driver.h"
#include "platform/audio.h"
#include "scenarios/business/course_sales_pitch.h"

namespace {

using business::course_sales_pitch;

// Loads a sales pitch scene up to its intro and walks through its stages. to_first_options comes
// first; after that answer and drawn_question both leave the next-question button on screen, which
// is where the following stage starts.
struct SalesRoom {
    drive::Driver d;

    explicit SalesRoom(const char* scene = "sales_pitch", std::initializer_list<int> draws = {}) {
        // Queued before the load because the questions are shuffled while the lesson starts.
        d.rt().random().queue(draws);
        d.load(scene);
        EXPECT_TRUE(d.run_until([&] { return d.shown("intro_scene"); }, 6)) << scene;
    }
    course_sales_pitch& lesson() { return *d.get<course_sales_pitch>("course_sales_pitch"); }
    engine::AudioSource& buyer(const char* name) { return *d.get<engine::AudioSource>(name); }
    // The clip of a buyer's source, shown or not.
    static std::string clip_of(const engine::Ref<engine::AudioSource>& buyer) {
        // Goes through the lesson's own reference, so a hidden buyer can be read too. A missing
        // source or clip yields "(none)", which makes a comparison fail with a readable name
        // instead of crashing.
        const auto* source = buyer.get();
        return source && source->clip() ? source->clip()->name() : "(none)";
    }
    std::string male_buyer() { return clip_of(lesson().avatar2_audiosource); }
    std::string female_buyer() { return clip_of(lesson().avatar1_audiosource); }
    // Seconds until `name` is shown, within `max` s.
    float seconds_until_shown(const char* name, float max) {
        // Measured in simulated time, so the result does not depend on the speed of the machine.
        const float from = d.rt().time().time;
        EXPECT_TRUE(d.run_until([&] { return d.shown(name); }, max)) << name;
        return d.rt().time().time - from;
    }
    // From the intro to the first option panels.
    void to_first_options() {
        ASSERT_TRUE(d.press("next_sentence"));
        EXPECT_TRUE(d.shown("avatars_sal_pitch"));
        // The ask button comes 10 s after the buyers appear: not yet at 9.9 s, but there at 10.1
        // s.
        d.run_for(9.9f);
        EXPECT_FALSE(d.shown("btn_ask_q"));
        d.run_for(0.2f);
        ASSERT_TRUE(d.press("btn_ask_q"));
        EXPECT_TRUE(d.shown("questions_canvas"));
        EXPECT_FALSE(d.shown("btn_ask_q"));
        ASSERT_TRUE(d.run_until([&] { return d.shown("branch_panels"); }, 7));
    }
    // Answers with `option`, waits for the next-question button and presses it.
    void answer(int option) {
        ASSERT_TRUE(d.press("user_answer_" + std::to_string(option)));
        EXPECT_FALSE(d.shown("branch_panels"));
        EXPECT_TRUE(d.shown("avatars_sal_pitch"));
        // A 3 s reaction needs about 1.5 + 3 + 7 = 11.5 s before the button appears, so the 13 s
        // limit leaves some slack.
        ASSERT_TRUE(d.run_until([&] { return d.shown("btn_next_q"); }, 13));
    }
    // Presses Next for a drawn question and returns the clip the female buyer asks.
    std::string drawn_question() {
        EXPECT_TRUE(d.press("btn_next_q"));
        EXPECT_FALSE(d.shown("btn_next_q"));
        // The new clip is in place one frame after the press; reading it sooner could return the
        // previous question.
        d.run_frames(1);
        const std::string asked = female_buyer();
        // With a 3 s clip the button is due after about 1.5 + 3 + 3.5 = 8 s, within the limit of 9
        // s.
        EXPECT_TRUE(d.run_until([&] { return d.shown("btn_next_q"); }, 9));
        return asked;
    }
};

TEST(SalesPitch, TheDrawsMoveEveryQuestionAndTheFirstFiveOfTheOrderAreAsked) {
    struct Case {
        std::vector<int> draws;   // for n from 19 down to 1
        std::vector<std::string> asked;
    };
    // Place n is swapped with the drawn place below it, n running from 19 to 1. All zeros pass
    // each clip through place 0 and leave the order 2, 3, 4 and so on, with clip 1 last. Drawing n
    // - 1 each time carries clip 20 down to the front and moves the others up by one: 20, 1, 2, 3.
    const Case cases[] = {
        {std::vector<int>(19, 0), {"sales_pitch2", "sales_pitch3", "sales_pitch4", "sales_pitch5", "sales_pitch6"}},
        {{18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
         {"sales_pitch20", "sales_pitch1", "sales_pitch2", "sales_pitch3", "sales_pitch4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draws.front());
        drive::Driver d;
        // Queued one by one, since a vector cannot be passed where a braced list is expected.
        for (int r : c.draws) d.rt().random().queue({r});
        d.load("sales_pitch");
        ASSERT_TRUE(d.run_until([&] { return d.shown("intro_scene"); }, 6));
        // An empty queue shows that the shuffle has taken all nineteen prepared draws.
        EXPECT_EQ(d.rt().random().queued(), 0u);
        const auto& order = d.get<course_sales_pitch>("course_sales_pitch")->question_array;
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(order[i]->name(), c.asked[i]) << i;
    }
}

// Uses real random numbers instead of queued ones. Each place is swapped only with a lower one,
// never with itself, so no clip can end where it began.
TEST(SalesPitch, NoSeedLeavesAQuestionInItsPlace) {
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        drive::Driver d({.seed = seed});
        d.load("sales_pitch");
        ASSERT_TRUE(d.run_until([&] { return d.shown("intro_scene"); }, 6));
        const auto& order = d.get<course_sales_pitch>("course_sales_pitch")->question_array;
        // Clip names count from 1 and places from 0, so place i would hold clip i + 1 if it had
        // not moved.
        for (std::size_t i = 0; i < order.size(); ++i) EXPECT_NE(order[i]->name(), "sales_pitch" + std::to_string(i + 1));
    }
}

TEST(SalesPitch, TheTwelveStepsAskTheOptionQuestionsReactAndDrawFiveQuestions) {
    for (const char* scene : {"sales_pitch", "jox_pitch"}) {
        SCOPED_TRACE(scene);
        SalesRoom room(scene);
        const auto& order = room.lesson().question_array;
        room.to_first_options();
        EXPECT_EQ(room.male_buyer(), "sales_pitch_branch1");
        EXPECT_EQ(room.d.text("branch_panel_text"), std::string(course_sales_pitch::sales_questions1[0]));
        EXPECT_FALSE(room.d.shown("avatars_sal_pitch"));
        // The male buyer's clips are stored in one array: element 0 is the first question,
        // followed by its reactions, and element 4 the second question, followed by its own.
        // Option 2 therefore gives element 2 now and element 6 later, and element 2 carries the
        // name sales_pitch_branch3.
        room.answer(2);
        EXPECT_EQ(room.male_buyer(), "sales_pitch_branch3") << "reaction element 2";
        // One drawn question comes between the two option questions and four come after the
        // second, five in all. They are collected in one list to check that the draw continues
        // where it left off.
        std::vector<std::string> asked{room.drawn_question()};
        ASSERT_TRUE(room.d.press("btn_next_q"));
        ASSERT_TRUE(room.d.run_until([&] { return room.d.shown("branch_panels"); }, 7));
        EXPECT_EQ(room.male_buyer(), "sales_pitch_branch5");
        EXPECT_EQ(room.d.text("branch_panel_text"), std::string(course_sales_pitch::sales_questions2[0]));
        room.answer(2);
        EXPECT_EQ(room.male_buyer(), "sales_pitch_branch7") << "reaction element 6";
        for (int i = 0; i < 4; ++i) asked.push_back(room.drawn_question());
        for (std::size_t i = 0; i < asked.size(); ++i) EXPECT_EQ(asked[i], order[i]->name()) << i;
        ASSERT_TRUE(room.d.press("btn_next_q"));
        EXPECT_TRUE(room.d.shown("canvas_finish"));
        EXPECT_FALSE(room.d.shown("btn_next_q"));
        EXPECT_EQ(room.lesson().counter_questions(), 12);
        EXPECT_TRUE(room.d.errors().empty());
    }
}

// A clip starts 1.5 s after it is set; its length here is 3 s.
TEST(SalesPitch, NextComesSevenSecondsAfterAReactionAndThreeAndAHalfAfterADrawnQuestion) {
    SalesRoom room;
    room.to_first_options();
    ASSERT_TRUE(room.d.press("user_answer_1"));
    // One frame until the clip is set, 1.5 s until it starts and 3 s of sound. With the 7 s pause,
    // Next is due after about 11.5 s.
    const float reaction_ends = room.d.dt() + 1.5f + 3;
    EXPECT_NEAR(room.seconds_until_shown("btn_next_q", 13), reaction_ends + 7, 0.05f);
    ASSERT_TRUE(room.d.press("btn_next_q"));
    // The same sum for a drawn question, but with a pause of 3.5 s, gives about 8 s.
    const float question_ends = room.d.dt() + 1.5f + 3;
    EXPECT_NEAR(room.seconds_until_shown("btn_next_q", 13), question_ends + 3.5f, 0.05f);
}

TEST(SalesPitch, AnEmptySlotIsSilentAndTheNextDrawnQuestionFollows) {
    SalesRoom room;
    // Emptied after the load, so the shuffle cannot move the gap: place 0 is the first drawn
    // question.
    room.lesson().question_array[0] = nullptr;
    room.to_first_options();
    room.answer(3);
    ASSERT_TRUE(room.d.press("btn_next_q"));
    const int plays = room.buyer("female15_Rigmo").play_count();
    // With no clip there is no length to wait for, which leaves 1.5 + 3.5 = 5 s and a frame. The
    // lesson must not get stuck on the gap.
    EXPECT_NEAR(room.seconds_until_shown("btn_next_q", 9), room.d.dt() + 5, 0.05f);
    EXPECT_EQ(room.buyer("female15_Rigmo").play_count(), plays);
    // The index moves past the empty place although nothing was played, so the next press asks the
    // question in place 1.
    EXPECT_EQ(room.lesson().question_num_regular, 1);
}

}  // namespace
