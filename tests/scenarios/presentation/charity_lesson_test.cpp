// The charity room's lesson in its room, driven as a user would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/driver.h"
#include "tests/scenarios/presentation/panels.h"
#include "scenarios/presentation/course_pub_charity.h"
#include "tests/course/lesson/answers.h"

namespace {

using lesson_test::expect_shown;
using lesson_test::Names;

// The charity room, two frames after loading, with its lesson at hand. Pressing "next_feature"
// moves through steps 0 to 8, the last of which opens the quiz; there the answers advance the
// lesson, and Next returns for the results. Tests compare panels after each press and read what
// was sent from the simulated web.
struct CharityRoom {
    drive::Driver d;
    presentation::course_pub_charity* lesson = nullptr;

    CharityRoom() {
        // The address must be in the settings before the scene loads; the quiz report is later
        // expected to carry it.
        d.settings().set_string("user_email", "ana@example.org");
        d.load("pub_charity");
        d.run_frames(2);
        lesson = d.get<presentation::course_pub_charity>("course_pub_charity");
    }
    void next(int times = 1) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(d.press("next_feature"));
    }
    // Opens the lesson and goes through its pages to the first question.
    void to_quiz() {
        ASSERT_TRUE(d.press("start_lit_tech_btn"));
        // Nine presses, because the steps count from 0 and the quiz opens at step 8.
        next(9);
    }
    engine::AudioSource& source(const char* name) { return *d.get<engine::AudioSource>(name); }
};

// Walks the whole lesson once, from the opening button to the finish, and checks after each press
// what appeared and what went away.
TEST(CharityLesson, EachStepShowsAndHidesItsPanels) {
    struct Row {
        const char* step;
        const char* press;
        Names shown, hidden;
    };
    // Each row lists just what its step changes. The label is the step that the press carries out,
    // so the row "0" is the first Next after the opening.
    const Row rows[] = {
        {"opening", "start_lit_tech_btn", {"start_scene", "end_lit_tech_btn"}, {"start_lit_tech_btn", "navi_buttons"}},
        {"0", "next_feature", {"lit_text0", "navi_buttons", "text_lit"}, {"start_scene"}},
        {"1", "next_feature", {"lit_text1"}, {"lit_text0"}},
        {"2", "next_feature", {"lit_speech_intro0", "brennaway_obj", "play_brennaway1"}, {"lit_text1"}},
        {"3", "next_feature", {"lit_text2"}, {"brennaway_obj", "lit_speech_intro0"}},
        {"4", "next_feature", {"lit_text3"}, {"lit_text2"}},
        {"5", "next_feature", {"lit_speech_intro1", "marrick_obj"}, {"lit_text3"}},
        {"6", "next_feature", {"lit_text4"}, {"marrick_obj", "lit_speech_intro1"}},
        {"7", "next_feature", {"lit_text5"}, {"lit_text4"}},
        {"8", "next_feature", {"q_a_canvas", "Text_question"}, {"lit_text5", "navi_buttons", "text_lit"}},
    };
    CharityRoom room;
    expect_shown(room.d, {"start_lit_tech_btn", "StartRecording"},
                 {"start_scene", "end_lit_tech_btn", "text_lit", "q_a_canvas", "finish_scene"});
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string("step ") + r.step);
        ASSERT_TRUE(room.d.press(r.press));
        expect_shown(room.d, r.shown, r.hidden);
    }
    // The expected texts come from the lesson's own quiz, so this checks that the right row is
    // displayed, not how it is worded.
    const auto& rows_of_quiz = room.lesson->quiz().rows;
    for (int q = 0; q < 6; ++q) {
        SCOPED_TRACE("question " + std::to_string(q) + ", step " + std::to_string(8 + q));
        EXPECT_EQ(room.d.text("Text_question"), rows_of_quiz[static_cast<std::size_t>(q)].question);
        EXPECT_EQ(room.d.text("Text_answer3"), rows_of_quiz[static_cast<std::size_t>(q)].answers[2]);
        EXPECT_FALSE(room.d.press("next_feature")) << "no Next on the quiz";
        ASSERT_TRUE(room.d.press(lesson_test::answer_button(*room.lesson, q, true)));
    }
    // Nine presses of Next and six answers add up to 15.
    EXPECT_EQ(room.lesson->counter, 15);
    // The results come about 2 s after the last answer, so the test waits slightly longer.
    room.d.run_for(2.1f);
    expect_shown(room.d, {"quiz_results_canvas"}, {"q_a_canvas"});
    room.d.run_frames(2);
    // Seeing the results doesn't complete the lesson; the request goes out with the Next that
    // opens the finish.
    EXPECT_EQ(room.d.web().count("/resources/complete_scenario"), 0u) << "completion only at step 15";
    room.next();
    expect_shown(room.d, {"finish_scene"}, {"quiz_results_canvas"});
    room.d.run_frames(2);
    const auto completed = room.d.web().requests_to("/resources/complete_scenario");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].field("room_name"), "pub_charity");
    // The dump records the state of the scene, so comparing it afterwards catches changes that no
    // single panel check would name.
    const std::string after_the_end = room.d.dump();
    // The method is called directly, so the lesson itself has to ignore the extra step, whatever
    // its buttons allow.
    room.lesson->next_feature();
    room.d.run_frames(2);
    EXPECT_EQ(room.d.dump(), after_the_end) << "Next after step 15 changes nothing";
    EXPECT_EQ(room.d.web().count("/resources/complete_scenario"), 1u);
    EXPECT_TRUE(room.d.errors().empty());
}

TEST(CharityLesson, AnExcerptStopsTheSpeakersOtherAndLeavingItsPageStopsBoth) {
    struct Case {
        int page_step;
        const char* speaker;
    };
    const Case cases[] = {{2, "brennaway"}, {5, "marrick"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speaker);
        CharityRoom room;
        ASSERT_TRUE(room.d.press("start_lit_tech_btn"));
        // Steps count from 0, so reaching step 2 takes 3 presses and step 5 takes 6.
        room.next(c.page_step + 1);
        const std::string speaker = c.speaker;
        auto& one = room.source((speaker + "_audio_clip1").c_str());
        auto& two = room.source((speaker + "_audio_clip2").c_str());
        ASSERT_TRUE(room.d.press("play_" + speaker + "1"));
        room.d.run_for(1);
        EXPECT_TRUE(one.is_playing());
        ASSERT_TRUE(room.d.press("play_" + speaker + "2"));
        // The first excerpt must stop with the press, before another frame, so the two are never
        // heard together.
        EXPECT_FALSE(one.is_playing());
        EXPECT_TRUE(two.is_playing());
        // Next leaves the speaker's page while the second excerpt is playing, which must fall
        // silent at once.
        room.next();
        EXPECT_FALSE(one.is_playing());
        EXPECT_FALSE(two.is_playing());
    }
}

TEST(CharityLesson, TheQuizReportsItsPercentageAndRatesTheScore) {
    struct Case {
        int right;
        const char* percentage;
        const char* score;
        std::size_t rating;
    };
    // The percentage is cut off, not rounded: 4 of 6 is 66.67 and is reported as 66. The last
    // column is the index of the expected rating text.
    const Case cases[] = {{3, "50", "3/6", 0}, {4, "66", "4/6", 1}, {6, "100", "6/6", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        CharityRoom room;
        room.to_quiz();
        lesson_test::answer_quiz(room.d, *room.lesson, c.right, 6);
        EXPECT_TRUE(room.d.log().contains(std::string("Quiz result as a percentage: ") + c.percentage));
        // Past the delay of the results, so the score texts are filled in; the report must have
        // been sent exactly once by then.
        room.d.run_for(2.1f);
        const auto sent = room.d.web().requests_to("/resources/quiz_results");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].field("quiz_results"), c.percentage);
        EXPECT_EQ(sent[0].field("room_name"), "pub_charity");
        EXPECT_EQ(sent[0].field("user_email"), "ana@example.org");
        EXPECT_EQ(room.d.text("result_num"), c.score);
        EXPECT_EQ(room.d.text("result_text"), room.lesson->quiz().ratings[c.rating]);
    }
}

// Closing hides the whole lesson, quiz included, silences the excerpts and offers the opening
// button again; reopening shows what was open, and the lesson goes on from the step it reached.
TEST(CharityLesson, ClosingHidesEverythingAndReopeningGoesOnWhereItWas) {
    CharityRoom room;
    auto& d = room.d;
    // First a close and reopen with nothing but the opening panel, then again in the middle of an
    // excerpt and once more at the end of the quiz.
    ASSERT_TRUE(d.press("start_lit_tech_btn"));
    ASSERT_TRUE(d.press("end_lit_tech_btn"));
    expect_shown(d, {"start_lit_tech_btn"}, {"start_scene", "end_lit_tech_btn"});
    ASSERT_TRUE(d.press("start_lit_tech_btn"));
    expect_shown(d, {"start_scene", "end_lit_tech_btn"}, {"start_lit_tech_btn"});

    // Three presses reach step 2, the first speaker's page.
    room.next(3);
    ASSERT_TRUE(d.press("play_brennaway1"));
    ASSERT_TRUE(d.press("end_lit_tech_btn"));
    EXPECT_FALSE(room.source("brennaway_audio_clip1").is_playing());
    expect_shown(d, {"start_lit_tech_btn"}, {"text_lit", "navi_buttons", "brennaway_obj", "end_lit_tech_btn"});
    ASSERT_TRUE(d.press("start_lit_tech_btn"));
    // The page open before the close comes back, but the opening panel, hidden since step 0, must
    // not.
    expect_shown(d, {"text_lit", "navi_buttons", "brennaway_obj", "lit_speech_intro0", "end_lit_tech_btn"},
                 {"start_scene", "start_lit_tech_btn"});
    // The next press carries out step 3, so closing and reopening has not moved the lesson.
    room.next();
    expect_shown(d, {"lit_text2"}, {"brennaway_obj"});

    // With the four presses before, these five make nine, which opens the quiz.
    room.next(5);
    ASSERT_TRUE(d.shown("q_a_canvas"));
    lesson_test::answer_quiz(d, *room.lesson, 6, 6);
    // Closes within the 2 s between the last answer and the results, while they are still pending.
    ASSERT_TRUE(d.press("end_lit_tech_btn"));
    expect_shown(d, {"start_lit_tech_btn"}, {"q_a_canvas", "quiz_results_canvas"});
    d.run_for(3);
    EXPECT_FALSE(d.shown("quiz_results_canvas")) << "results falling due while closed wait";
    ASSERT_TRUE(d.press("start_lit_tech_btn"));
    // The waiting results appear on the first frame after reopening, with no second delay.
    d.run_frames(1);
    expect_shown(d, {"quiz_results_canvas"}, {"q_a_canvas"});
    EXPECT_EQ(d.text("result_num"), "6/6");
    EXPECT_TRUE(d.errors().empty());
}

}  // namespace
