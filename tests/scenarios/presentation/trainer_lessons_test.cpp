// The train-the-trainer lessons in their scenes, driven as a user would, with the default seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "platform/lipsync.h"
#include "tests/scenarios/presentation/panels.h"

namespace {

using lesson_test::expect_shown;

struct QuestionRoom {
    drive::Driver d;
    QuestionRoom() {
        d.load("ttt_questions");
        d.run_frames(1);
        EXPECT_TRUE(d.shown("canvas_start"));
        EXPECT_TRUE(d.run_until([&] { return d.rt().find("ttt_man1") && !d.shown("avatars_ttt_meeting"); }, 5.5f));
    }
    // The lines the trainee on `avatar` speaks now.
    std::vector<std::string> speaking(const char* avatar) const {
        auto* player = d.get<engine::LipSyncPlayer>(avatar);
        return player ? player->speaking() : std::vector<std::string>{"(no player)"};
    }
    void next(int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(d.press("next_sentence"));
    }
};

// A trainee's line starts 2 s after the step that asks for it, on the player of that trainee.
TEST(TrainerQuestions, EachTraineeSpeaksItsLineTwoSecondsAfterItsStep) {
    struct Row {
        int step;
        const char* avatar;
        std::vector<std::string> lines;   // any of these
    };
    const Row rows[] = {
        {2, "ttt_man1", {"ttt/man1/line1", "ttt/man1/line2"}},
        {4, "ttt_man2", {"ttt/man2/line1"}},
        {7, "ttt_man1", {"ttt/man1/line4"}},
        {9, "ttt_man2", {"ttt/man2/line2"}},
    };
    QuestionRoom room;
    int done = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        room.next(r.step - done);
        room.d.run_for(3.5f);   // the lines of earlier steps have ended
        ASSERT_TRUE(room.d.press("next_sentence"));
        done = r.step + 1;
        EXPECT_TRUE(room.d.shown("canvas_end"));
        room.d.run_for(1.9f);
        EXPECT_TRUE(room.speaking(r.avatar).empty()) << "not before 2 s";
        room.d.run_for(0.2f);
        const auto now = room.speaking(r.avatar);
        ASSERT_EQ(now.size(), 1u);
        EXPECT_NE(std::find(r.lines.begin(), r.lines.end(), now[0]), r.lines.end()) << now[0];
    }
    EXPECT_TRUE(room.d.errors().empty());
}

TEST(TrainerQuestions, TheAvatarsComeWithTheFirstTraineesLine) {
    QuestionRoom room;
    room.next(2);
    expect_shown(room.d, {"canvas_responses2", "ttt_tip1"}, {"avatars_ttt_meeting", "ttt_placeholder", "canvas_end"});
    room.next(1);
    expect_shown(room.d, {"avatars_ttt_meeting", "canvas_end"}, {"canvas_responses2"});
}

// A press while a line waits goes on to the next step; the line still comes 2 s after its own step.
TEST(TrainerQuestions, APressDuringTheDelayLeavesTheLineToPlay) {
    QuestionRoom room;
    room.next(3);
    room.d.run_for(1);
    room.next(1);
    expect_shown(room.d, {"canvas_responses3", "ttt_tip2"}, {"canvas_end", "ttt_tip1"});
    room.d.run_for(1.1f);
    EXPECT_EQ(room.speaking("ttt_man1").size(), 1u);
}

TEST(TrainerQuestions, TheLastStepShowsTheFinishPanel) {
    QuestionRoom room;
    room.next(11);
    expect_shown(room.d, {"canvas_finish_scene"}, {"canvas_end", "canvas_questions3"});
    EXPECT_FALSE(room.d.press("next_sentence"));
}

// The intro pages and the test's start panel open only in their own active scene.
TEST(TrainerLessons, TheStartPanelOpensPerActiveScene) {
    struct Case {
        const char* scene;
        bool start_shown;
    };
    const Case cases[] = {
        {"ttt_test", true},           {"crisis_family", false},   {"ttt_intro_yourself", true},
        {"ttt_explain_topic", true},  {"pbs_tell_story", true},   {"hip_pres_execs", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        drive::Driver d;
        d.load(c.scene);
        d.run_frames(5);
        EXPECT_EQ(d.active_scene(), c.scene);
        EXPECT_EQ(d.shown("canvas_start"), c.start_shown);
        EXPECT_EQ(d.press("next_sentence"), c.start_shown);
        EXPECT_TRUE(d.errors().empty());
    }
}

TEST(TrainerTest, IntroduceYourselfThenExplainATopic) {
    const std::vector<std::string> panels = {"canvas_start", "canvas_intro_yourself", "end_speech",
                                             "canvas_explain_topic", "end_speech"};
    drive::Driver d;
    d.load("ttt_test");
    d.run_frames(3);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        SCOPED_TRACE(panels[i]);
        EXPECT_TRUE(d.shown(panels[i]));
        ASSERT_TRUE(d.press("next_sentence"));
    }
    expect_shown(d, {"end_scene"}, {"end_speech", "canvas_start"});
    EXPECT_FALSE(d.press("next_sentence"));
}

}  // namespace
