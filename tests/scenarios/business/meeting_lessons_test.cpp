// The two meeting lessons in their rooms, driven as a user would.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "drive/driver.h"
#include "platform/audio.h"
#include "platform/lipsync.h"
#include "platform/ui.h"
#include "scenarios/business/course_eng_meeting.h"
#include "tests/course/lesson/answers.h"
#include "tests/scenarios/presentation/panels.h"

namespace {

using lesson_test::expect_shown;

constexpr const char* quiz_path = "/resources/quiz_results";
constexpr const char* completed_path = "/resources/complete_scenario";

// Starts once text_intro is up. The lesson pointer belongs to the loaded scene, so it must not be
// used after the test leaves english_meeting. Without the tracker, app_analysis is switched off
// only after the opening, before the first press.
struct EnglishMeeting {
    drive::Driver d;
    business::course_eng_meeting* lesson = nullptr;

    explicit EnglishMeeting(bool tracker = true) {
        d.load("english_meeting");
        EXPECT_TRUE(d.run_until([&] { return d.shown("text_intro"); }, 6));
        lesson = d.get<business::course_eng_meeting>("course_eng_meeting");
        if (!tracker) d.rt().find("app_analysis")->set_active(false);
    }
    void press(const char* name) { ASSERT_TRUE(d.press(name)) << name; }
    // Steps 0 to 4: the user's introduction, then the colleagues'.
    void to_introductions() {
        // The steps share button_begin, so the same name stands here for different steps and the
        // order of the list is what matters. The last press starts the colleagues' introductions
        // and with them the 40 s before the quiz.
        for (const char* name : {"button_begin", "button_begin", "button_begin", "button_next", "button_begin"}) press(name);
    }
    void to_quiz() {
        to_introductions();
        // One second more than the 40 s the introductions take.
        ASSERT_TRUE(d.run_until([&] { return d.shown("quiz_canvas"); }, 41));
    }
    void answer_quiz(int right) {
        // Answers all six questions, the first ones correctly: with right = 5, questions 0 to 4
        // are right and question 5 is wrong. The button is looked up for each question from the
        // lesson, so the tests do not depend on where the right answer stands.
        for (int q = 0; q < 6; ++q) press(lesson_test::answer_button(*lesson, q, q < right).c_str());
    }
    engine::AudioSource& colleague(const char* name) { return *d.get<engine::AudioSource>(name); }
};

std::string clip_of(const engine::AudioSource& s) { return s.clip() ? s.clip()->name() : ""; }

TEST(EnglishMeeting, TheUserAndThenTheColleaguesIntroduceThemselvesAndTheQuizOpens40SecondsLater) {
    EnglishMeeting room;
    expect_shown(room.d, {"text_intro", "button_begin"}, {"avatars_meeting", "text_prep"});
    room.press("button_begin");
    expect_shown(room.d, {"text_prep"}, {"text_intro"});
    room.press("button_begin");
    room.press("button_begin");
    expect_shown(room.d, {"button_next", "avatars_meeting"}, {"text_intro_yourself", "button_begin"});
    room.press("button_next");
    expect_shown(room.d, {"text_intro_team", "button_begin"}, {"button_next"});
    room.press("button_begin");
    expect_shown(room.d, {}, {"text_intro_team", "button_begin"});

    struct Turn {
        float at;   // seconds after step 4
        const char* speaker;
        const char* clip;
    };
    const Turn turns[] = {{1.1f, "male3_andrew", "intro1"},
                          {11.1f, "female3_clare", "intro2"},
                          {21.1f, "female7_sarah", "intro3"},
                          {30.1f, "male4_mark", "intro4"}};
    float now = 0;
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.speaker);
        // The times in the table count from step 4, so only the difference is run: 1.1 s, then 10,
        // 10 and 9 s. The extra 0.1 s puts each check just after the clip's start.
        room.d.run_for(t.at - now);
        now = t.at;
        const auto& source = room.colleague(t.speaker);
        EXPECT_TRUE(source.is_playing());
        EXPECT_EQ(clip_of(source), t.clip);
    }
    // From 30.1 s this runs on to 39.9 s, and the next 0.2 s reach 40.1 s, which brackets the
    // opening at 40 s from both sides.
    room.d.run_for(39.9f - now);
    EXPECT_FALSE(room.d.shown("quiz_canvas"));
    room.d.run_for(0.2f);
    expect_shown(room.d, {"quiz_canvas"}, {"avatars_meeting"});
    EXPECT_EQ(room.d.text("Text_question"), "Who leads the web development team?");
    // The space after the name is part of the text in the lesson, so the comparison needs it.
    EXPECT_EQ(room.d.text("Text_answer2"), "Mark ");
}

TEST(EnglishMeeting, TheQuizScoresRatesAndReportsItsPercentage) {
    struct Case {
        int right;
        const char* percentage;
        const char* words;
    };
    // The percentage is cut off, not rounded: 4 of 6 is 66.67 and gives 66, 5 of 6 is 83.33 and
    // gives 83. The cases also show that 66 still earns the middle rating while 50 falls to the
    // lowest.
    const Case cases[] = {{6, "100", "Expert Memory"}, {5, "83", "Good Memory"}, {4, "66", "Good Memory"}, {3, "50", "Distracted"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        EnglishMeeting room;
        room.to_quiz();
        const std::vector<std::string> questions = {"Who leads the web development team?", "What department is Clare in?"};
        for (int q = 0; q < 6; ++q) {
            if (q < 2) {
                EXPECT_EQ(room.d.text("Text_question"), questions[static_cast<std::size_t>(q)]);
            }
            room.press(lesson_test::answer_button(*room.lesson, q, q < c.right).c_str());
        }
        EXPECT_TRUE(room.d.log().contains(std::string("Quiz result as a percentage: ") + c.percentage));
        // The report goes out over the next frames, so it is looked for only after two of them;
        // exactly one request may have been sent.
        room.d.run_frames(2);
        const auto sent = room.d.web().requests_to(quiz_path);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].field("quiz_results"), c.percentage);
        EXPECT_EQ(sent[0].field("room_name"), "english_meeting");
        // The result texts are read only after the pause that follows the sixth answer.
        room.d.run_for(1.5f);
        EXPECT_EQ(room.d.text("result_text"), c.words);
        EXPECT_EQ(room.d.text("result_num"), std::to_string(c.right) + " / 6");
    }
}

TEST(EnglishMeeting, SpheresTakeTheAnswersColoursAndTheAnswersRestUntilTheResultsClose) {
    EnglishMeeting room;
    room.to_quiz();
    room.answer_quiz(5);
    const auto colour = [&](int i) {
        return room.d.get<engine::Renderer>("correct_sphere" + std::to_string(i))->material->color;
    };
    // Five right answers leave sphere 0 green and sphere 5, the only wrong one, red.
    EXPECT_EQ(colour(0), (engine::Color{0.33f, 1, 0.35f, 1}));
    EXPECT_EQ(colour(5), (engine::Color{1, 0, 0, 1}));

    EXPECT_FALSE(room.d.press("answer1_button")) << "the answers ignore the pointer after the sixth";
    // The waits add up from the sixth answer: at 1.4 s the quiz is still up, at 1.6 s the results
    // are, at 4.9 s they still stand and at 5.1 s the presentation text has replaced them. Tests
    // that go on past the quiz therefore run 5.1 s.
    room.d.run_for(1.4f);
    expect_shown(room.d, {"quiz_canvas"}, {"quiz_results"});
    EXPECT_FALSE(room.d.press("answer2_button"));
    room.d.run_for(0.2f);
    expect_shown(room.d, {"quiz_results"}, {"quiz_canvas"});
    room.d.run_for(3.3f);
    expect_shown(room.d, {"quiz_results"}, {"text_start_pres"});
    room.d.run_for(0.2f);
    expect_shown(room.d, {"text_start_pres", "button_begin"}, {"quiz_results", "quiz_canvas"});
    // The answers were made deaf to the pointer after the sixth one, so each image has to take it
    // again once the results have closed.
    for (const auto& image : room.lesson->ans_buttons) EXPECT_TRUE(image->raycast_target);
    room.lesson->next_quiz_q();
    // Six seconds are longer than the whole way from the last answer to the presentation text, so
    // a second scoring started by the extra call would have shown itself by now.
    room.d.run_for(6);
    EXPECT_EQ(room.d.web().requests_to(quiz_path).size(), 1u) << "a call past the seventh does nothing";
    EXPECT_TRUE(room.d.shown("text_start_pres"));
}

// From the results to the end: the presentation, the six questions and the actions.
void present_and_answer_questions(EnglishMeeting& room) {
    room.press("button_begin");
    expect_shown(room.d, {"text_start_pres2", "button_start_analysis"}, {"text_start_pres", "button_begin"});
    room.press("button_start_analysis");
    expect_shown(room.d, {"button_stop_analysis", "avatars_meeting"}, {"button_start_analysis", "text_start_pres2"});
    room.d.run_for(1);
    room.press("button_stop_analysis");
    expect_shown(room.d, {"text_questions", "button_begin"}, {"button_stop_analysis"});
    // This press already asks the first colleague question, so callers find question 1 playing and
    // go on with question 2.
    room.press("button_begin");
    expect_shown(room.d, {"button_next_question"}, {"text_questions", "button_begin"});
}

TEST(EnglishMeeting, EachColleagueQuestionHasItsSpeakerAndTheSixthOpensTheActions) {
    EnglishMeeting room;
    room.to_quiz();
    room.answer_quiz(6);
    room.d.run_for(5.1f);
    present_and_answer_questions(room);
    const char* speakers[] = {"female3_clare", "male3_andrew", "male3_andrew", "male4_mark", "male4_mark", "male3_andrew"};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        // Question 1 was started on the way here, so only questions 2 to 6 need a press.
        if (n > 1) room.press("button_next_question");
        const auto& source = room.colleague(speakers[n - 1]);
        EXPECT_TRUE(source.is_playing());
        EXPECT_EQ(clip_of(source), "question" + std::to_string(n));
        // At the sixth question the two buttons change places, so the user can only go on to the
        // actions.
        EXPECT_EQ(room.d.shown("button_next_question"), n < 6);
        EXPECT_EQ(room.d.shown("button_next"), n == 6);
        // Each question has to run out before the next check. After the sixth, the silence checked
        // below would otherwise fail on the clip still playing.
        room.d.run_for(3.1f);
    }
    // Called directly because button_next_question is hidden by now.
    room.lesson->next_colleague_q();
    for (const char* name : {"female3_clare", "male3_andrew", "male4_mark", "female7_sarah"})
        EXPECT_FALSE(room.colleague(name).is_playing()) << "a seventh question plays nothing: " << name;
    room.press("button_next");
    expect_shown(room.d, {"text_actions", "button_begin"}, {"button_next"});
}

TEST(EnglishMeeting, TheLastStepReportsTheCompletedScenarioWhenTheTrackerIsThere) {
    for (bool tracker : {true, false}) {
        SCOPED_TRACE(tracker ? "with app_analysis" : "without app_analysis");
        EnglishMeeting room(tracker);
        room.to_quiz();
        room.answer_quiz(5);
        // The log line is written with or without the tracker; only the requests counted below
        // depend on it.
        EXPECT_TRUE(room.d.log().contains("Quiz result as a percentage: 83"));
        room.d.run_for(5.1f);
        present_and_answer_questions(room);
        for (int n = 2; n <= 6; ++n) room.press("button_next_question");
        room.press("button_next");
        room.press("button_begin");
        expect_shown(room.d, {"button_finish"}, {"text_actions", "button_begin"});
        room.d.run_frames(2);
        EXPECT_EQ(room.d.web().count(completed_path), 0u) << "nothing before the last step";
        room.press("button_finish");
        expect_shown(room.d, {"text_exit_scene", "button_exit"}, {"button_finish"});
        room.d.run_frames(2);
        // With app_analysis switched off, neither the finished scenario nor the quiz score is
        // sent, yet the steps themselves run the same way to the exit.
        EXPECT_EQ(room.d.web().count(completed_path), tracker ? 1u : 0u);
        EXPECT_EQ(room.d.web().count(quiz_path), tracker ? 1u : 0u);
        if (tracker) {
            EXPECT_EQ(room.d.web().requests_to(completed_path)[0].field("room_name"), "english_meeting");
        }
        ASSERT_TRUE(room.d.press("open_main_menu"));
        room.d.run_frames(2);
        EXPECT_EQ(room.d.active_scene(), "main_room_1");
    }
}

struct LeadingMeeting {
    drive::Driver d;
    LeadingMeeting() {
        d.load("mws_lead_meeting");
        EXPECT_TRUE(d.run_until([&] { return d.shown("text_intro_scene"); }, 6));
    }
    void press(const char* name) { ASSERT_TRUE(d.press(name)) << name; }
    // The result holds the lines the speaker is saying now, and an empty list means silence.
    std::vector<std::string> speaking(const char* name) { return d.get<engine::LipSyncPlayer>(name)->speaking(); }
};

TEST(LeadingMeeting, FourColleaguesSpeakInTurnAndTheMeetingIsLed37SecondsLater) {
    LeadingMeeting room;
    expect_shown(room.d, {"text_intro_scene", "text_begin", "btn_voice_record"}, {"avatars_mws_meeting", "text_next"});
    room.press("text_begin");
    expect_shown(room.d, {"text_next", "avatars_mws_meeting"}, {"text_intro_scene", "text_begin"});
    room.press("text_next");
    expect_shown(room.d, {"text_avatars_intro", "text_begin"}, {"text_next"});
    room.press("text_begin");
    expect_shown(room.d, {}, {"text_avatars_intro", "text_begin", "text_next"});

    struct Turn {
        float at;   // seconds after step 2
        const char* speaker;
        const char* line;
    };
    // The numbers in the line names do not follow the speaking order, which is 1, 4, 3, 2, so the
    // table pairs each speaker with a line explicitly.
    const Turn turns[] = {{2.1f, "eng_man1", "english/audio/meeting1"},
                          {10.1f, "eng_woman1", "english/audio/meeting4"},
                          {19.1f, "eng_man2", "english/audio/meeting3"},
                          {28.1f, "eng_woman2", "english/audio/meeting2"}};
    float now = 0;
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.speaker);
        // Each line is checked 0.1 s before and 0.1 s after its start. For the first one this runs
        // 1.9 s and expects silence, then 0.2 s more to 2.1 s and expects the line.
        room.d.run_for(t.at - 0.2f - now);
        EXPECT_TRUE(room.speaking(t.speaker).empty()) << "each line starts 1 s after its turn";
        room.d.run_for(0.2f);
        now = t.at;
        EXPECT_EQ(room.speaking(t.speaker), std::vector<std::string>{t.line});
    }
    // Runs on to 36.9 s and then to 37.1 s, so the text must appear between the two.
    room.d.run_for(36.9f - now);
    EXPECT_FALSE(room.d.shown("text_after_intro"));
    room.d.run_for(0.2f);
    expect_shown(room.d, {"text_after_intro", "text_begin"}, {});

    // Each pair gives the button to press and what must be shown after it. The pressed button must
    // be gone as well, which matters because text_begin and text_next are used again for later
    // steps.
    const std::vector<std::pair<const char*, lesson_test::Names>> steps = {
        {"text_begin", {"text_next"}}, {"text_next", {"text_after_pres", "text_begin"}},
        {"text_begin", {"text_finish"}}, {"text_finish", {"text_exit_scene", "text_exit"}}};
    for (const auto& [press, shown] : steps) {
        SCOPED_TRACE(press);
        room.press(press);
        expect_shown(room.d, shown, {press});
    }
    EXPECT_TRUE(room.d.errors().empty());
}

}  // namespace
