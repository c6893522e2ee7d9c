// The networking event with elevator pitches and the sales expo in their scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/driver.h"
#include "platform/lipsync.h"
#include "scenarios/business/pitch_networking_lesson.h"
#include "tests/course/lesson/answers.h"
#include "tests/scenarios/presentation/panels.h"

namespace {

using lesson_test::expect_shown;

// Loads a pitch scene up to its intro and drives it by step count. lesson->counter is the number
// of steps already run, and steps are numbered from 0, so a counter of 4 means that step 3 was the
// last to run.
struct PitchRoom {
    drive::Driver d;
    business::pitch_networking_lesson* lesson = nullptr;

    explicit PitchRoom(const char* scene) {
        d.load(scene);
        EXPECT_TRUE(d.run_until([&] { return d.shown("canvas_intro"); }, 6)) << scene;
        // Either scene's lesson is found through the shared base class; with neither object
        // present the pointer stays null.
        for (const char* name : {"course_networking2", "course_sales_expo"})
            if (auto* l = d.get<business::pitch_networking_lesson>(name)) lesson = l;
    }
    // Presses the shown Next until `counter` steps have run.
    void steps_to(int counter) {
        // Only goes forward: with the counter already at the target nothing is pressed. Some steps
        // show next_sentence and others next_question, so the second is tried when the first
        // refuses. If both refuse, the assertion leaves the loop, which would otherwise never end.
        while (lesson->counter < counter) {
            const int before = lesson->counter;
            if (!d.press("next_sentence")) {
                ASSERT_TRUE(d.press("next_question")) << "at step " << before;
            }
        }
    }
    // Through the fade to the second spot.
    void to_second_spot() {
        // The step to 17 starts the fade, and the lesson takes the next one by itself once the
        // view is opaque. That one has to be waited for, not pressed.
        steps_to(17);
        ASSERT_TRUE(d.run_until([&] { return lesson->counter == 18; }, 2));
    }
    engine::AudioSource& narrator() { return *d.get<engine::AudioSource>("admin_sound"); }
    std::string narrating() {
        // Gives an empty name unless a clip is really sounding, so one that is set but still
        // waiting for its delay does not count.
        const auto& clip = narrator().clip();
        return narrator().is_playing() && clip ? clip->name() : "";
    }
};

TEST(PitchNetworking, NarratesFromTheSharedArrayAndStopsAPendingClipOnNext) {
    struct Case {
        const char* scene;
        const char* prefix;
    };
    // Both lessons must fill the same nine slots, each from its own set of clips.
    for (const Case& c : {Case{"net_event2", "networking_two"}, Case{"sales_expo", "sal_net2_"}}) {
        SCOPED_TRACE(c.scene);
        PitchRoom room(c.scene);
        ASSERT_NE(room.lesson, nullptr);
        // Asserted, not just expected, because the loop below indexes all nine slots.
        ASSERT_EQ(room.lesson->voice_over_num.size(), 9u);
        for (std::size_t i = 0; i < 9; ++i) {
            ASSERT_NE(room.lesson->voice_over_num[i], nullptr) << i;
            // Slots count from 0 and clip names from 1, so slot 0 of the event holds
            // networking_two1 and slot 8 networking_two9.
            EXPECT_EQ(room.lesson->voice_over_num[i]->name(), c.prefix + std::to_string(i + 1));
        }
        room.d.run_for(1.1f);
        EXPECT_EQ(room.narrating(), std::string(c.prefix) + "1") << "clip 0 1 s after load";
        room.steps_to(1);
        room.d.run_for(1.1f);
        EXPECT_EQ(room.narrating(), std::string(c.prefix) + "2") << "the first Next plays clip 1";

        room.to_second_spot();
        room.steps_to(20);
        // Taken while clip 8 is still waiting to start. It stays silent for the first 5 s, step 20
        // then cancels it, and another 10 s would reveal it if it were still pending.
        const int plays = room.narrator().play_count();
        room.d.run_for(5);
        room.steps_to(21);
        room.d.run_for(10);
        EXPECT_EQ(room.narrator().play_count(), plays) << "step 20 stops the pending clip 8";
        EXPECT_FALSE(room.narrator().is_playing());
        EXPECT_TRUE(room.d.errors().empty());
    }
}

TEST(PitchNetworking, StepsShowThePitchesStatisticsAndEndingConversation) {
    PitchRoom room("net_event2");
    // steps_to runs the steps in between without letting their narrations finish, so these checks
    // concern the panels alone.
    room.steps_to(1);
    expect_shown(room.d, {"canvas_networking_dec", "nav_buttons"}, {"canvas_intro"});
    room.steps_to(4);
    expect_shown(room.d, {"finish_elevator_pitch", "people_network_two_1"}, {"canvas_elevator_pitch", "nav_buttons"});
    room.steps_to(5);
    // The analysis replaces both the finish button and the people, so the user sees the statistics
    // without the audience.
    expect_shown(room.d, {"canvas_elevator_analysis", "canvas_stats_display"}, {"finish_elevator_pitch", "people_network_two_1"});
    room.steps_to(11);
    expect_shown(room.d, {"canvas_stats_display", "stats_filler_words", "stats_pace"}, {"finish_elevator_pitch"});
    room.steps_to(12);
    expect_shown(room.d, {"canvas_ending_convo", "nav_buttons"}, {"canvas_stats_display"});
    room.steps_to(16);
    expect_shown(room.d, {"canvas_combined"}, {"people_network_two_1", "next_question"});
    EXPECT_TRUE(room.d.errors().empty());
}

TEST(PitchNetworking, TheSecondSpotComesBehindTheFadeWithItsFirstLine3sLater) {
    PitchRoom room("net_event2");
    room.steps_to(17);
    // 0.88 s is just short of the fade's 0.91 s, and 0.06 s more makes 0.94 s, just past it.
    room.d.run_for(0.88f);
    EXPECT_EQ(room.lesson->counter, 17);
    room.d.run_for(0.06f);
    EXPECT_EQ(room.lesson->counter, 18) << "opaque after about 0.91 s";
    expect_shown(room.d, {"people_network_two_2", "next_question", "exit2", "env_network_two_2"},
                 {"exit1", "env_network_two_1"});
    auto* man = room.d.get<engine::LipSyncPlayer>("man1_MAIN");
    // About 0.03 s have gone by since the switch, so this reaches some 2.93 s and the next 0.15 s
    // passes the 3 s delay of the first line.
    room.d.run_for(2.9f);
    EXPECT_EQ(man->lines_started(), 0);
    room.d.run_for(0.15f);
    EXPECT_EQ(man->speaking(), std::vector<std::string>{"course_networking2_line1"});
    EXPECT_FALSE(room.d.shown("Sphere_fade"));
    EXPECT_TRUE(room.d.errors().empty());
}

TEST(PitchNetworking, TheQuizLocksAfterTheSeventhAnswerAndEndsOnItsPanels) {
    struct Case {
        const char* scene;
        int right;
        const char* words;
    };
    // 3 and 4 lie on either side of the lowest threshold, and 7 is the full score.
    const Case cases[] = {{"net_event2", 4, "Good Mingling"}, {"sales_expo", 7, "Networking Guru"}, {"sales_expo", 3, "Distracted"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.right));
        PitchRoom room(c.scene);
        room.to_second_spot();
        room.steps_to(21);
        // One list of hidden objects serves both scenes, which name the people of their second
        // spot differently.
        expect_shown(room.d, {"canvas_q_a"}, {"people_network_two_2", "people_sal_net2_2", "next_question"});
        lesson_test::answer_quiz(room.d, *room.lesson, c.right, 7);
        // The lock has to take effect at once, since the quiz stays visible for another second and
        // an extra click could still change the score.
        EXPECT_FALSE(room.d.press("answer1_button")) << "clicks are refused after the seventh answer";
        room.d.run_for(0.9f);
        EXPECT_FALSE(room.d.shown("finish_quiz"));
        room.d.run_for(0.2f);
        expect_shown(room.d, {"finish_quiz"}, {"canvas_q_a"});
        EXPECT_EQ(room.d.text("result_text"), c.words);
        EXPECT_EQ(room.d.text("result_num"), std::to_string(c.right) + " / 7");
        // The result appears 1 s after the last answer and stays for 3 s. The checks fall at 1.1 +
        // 2.8 = 3.9 s, before the end panel, and at 4.2 s, after it.
        room.d.run_for(2.8f);
        EXPECT_FALSE(room.d.shown("finish_complete_scene"));
        room.d.run_for(0.3f);
        expect_shown(room.d, {"finish_complete_scene"}, {"finish_quiz"});
        EXPECT_TRUE(room.d.errors().empty());
    }
}

TEST(SalesExpo, ShowsTheHallAtTheFirstPitchAndMovesItBehindTheFade) {
    PitchRoom room("sales_expo");
    EXPECT_FALSE(room.d.shown("expo_obj_main"));
    room.steps_to(3);
    // With a counter of 3 only steps 0 to 2 have run; the hall comes with step 3, which the next
    // call runs. The chairs follow the same pattern with step 12.
    EXPECT_FALSE(room.d.shown("expo_obj_main")) << "hidden until step 3";
    room.steps_to(4);
    EXPECT_TRUE(room.d.shown("expo_obj_main"));
    EXPECT_TRUE(room.d.get<engine::AudioSource>("env_sound")->is_playing());
    room.steps_to(12);
    EXPECT_FALSE(room.d.shown("chairs_table_main"));
    room.steps_to(13);
    EXPECT_TRUE(room.d.shown("chairs_table_main"));
    room.to_second_spot();
    // By now the fade has ended in the second spot, so the hall must already stand at its new
    // place and angle.
    const engine::Transform& hall = room.d.rt().find("expo_obj_main")->transform();
    EXPECT_FLOAT_EQ(hall.position().x, 0.312f);
    EXPECT_FLOAT_EQ(hall.position().z, -0.353f);
    EXPECT_NEAR(hall.euler_angles().y, 62.21f, 0.01f);
    EXPECT_TRUE(room.d.errors().empty());
}

TEST(SalesExpo, TheWalkingAvatarGoes25sAfterTheSecondPitchsInstructionsOnAnyStep) {
    struct Case {
        int steps_meanwhile;
    };
    // The first row stays on the same step, the second goes on to step count 10. The avatar has to
    // leave at the same time in both, so its timer must be neither cancelled nor restarted by
    // Next, unlike a pending narration.
    for (const Case& c : {Case{0}, Case{4}}) {
        SCOPED_TRACE(c.steps_meanwhile);
        PitchRoom room("sales_expo");
        room.steps_to(6);
        EXPECT_TRUE(room.d.shown("female4_Rigmo_walking"));
        room.steps_to(6 + c.steps_meanwhile);
        // 24.8 s and then 0.3 s more bracket the 25 s; the walk must still be visible at the first
        // check.
        room.d.run_for(24.8f);
        EXPECT_TRUE(room.d.shown("female4_Rigmo_walking"));
        room.d.run_for(0.3f);
        EXPECT_FALSE(room.d.shown("female4_Rigmo_walking"));
        EXPECT_TRUE(room.d.errors().empty());
    }
}

}  // namespace
