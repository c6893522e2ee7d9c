// The introduction lesson in its scene, driven as a user would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/driver.h"
#include "tests/scenarios/presentation/panels.h"
#include "platform/audio.h"
#include "scenarios/presentation/course_intro.h"

namespace {

using lesson_test::expect_shown;
using lesson_test::Names;

// Loads the introduction scene and waits at most 5.5 seconds for its opening panel. Each test
// builds its own room, so the lesson stands before step 1 and the n-th press of next_feature leads
// to step n.
struct IntroRoom {
    drive::Driver d;
    IntroRoom() {
        d.load("introduction");
        EXPECT_TRUE(d.run_until([&] { return d.shown("intro"); }, 5.5f));
    }
    engine::AudioSource& source(const char* name) { return *d.get<engine::AudioSource>(name); }
};

TEST(IntroLesson, EachStepShowsAndHidesItsPanelsAndEnvironments) {
    struct Row {
        int step;
        Names shown, hidden;
    };
    // The rows build on each other, since the room is not reset between them: a row names what its
    // press must change or keep. For example, tips_board appears at step 5, is named again at step
    // 6 because it has to stay beside tips_floating, and goes at step 7.
    const Row rows[] = {
        {1, {"training", "env_training", "features_desc", "navi_buttons"}, {"intro", "env_space"}},
        {2, {"canvas_features"}, {"features_desc"}},
        {3, {"all_floating_env"}, {"canvas_features"}},
        {4, {"training_desc"}, {"all_floating_env"}},
        {5, {"tips_board"}, {"training_desc"}},
        {6, {"tips_floating", "tips_board"}, {}},
        {7, {"env_white", "speeches", "speech_structuring_desc"}, {"tips_floating", "tips_board", "env_training", "training"}},
        {8, {"lit_techniques"}, {"speech_structuring_desc"}},
        {9, {"marrick", "play_marrick1"}, {"lit_techniques"}},
        {10, {"brennaway"}, {"marrick"}},
        {11, {"motiv_speakers_desc"}, {"brennaway", "speeches"}},
        {12, {"motiv_speakers"}, {"motiv_speakers_desc"}},
        {13, {"end", "finish", "course1"}, {"motiv_speakers", "navi_buttons", "course2"}},
    };
    IntroRoom room;
    auto& d = room.d;
    expect_shown(d, {"intro", "env_space"}, {"env_training", "env_white", "training", "speeches", "writing", "navi_buttons"});
    for (const Row& r : rows) {
        SCOPED_TRACE("step " + std::to_string(r.step));
        ASSERT_TRUE(d.press("next_feature"));
        expect_shown(d, r.shown, r.hidden);
    }
    // Step 13 has hidden navi_buttons, so the further Next is a direct call on the lesson instead
    // of a press. Equal dumps before and after it show that nothing recorded there moved.
    const std::string after_the_end = d.dump();
    d.get<presentation::course_intro>("course_intro")->next_feature();
    EXPECT_EQ(d.dump(), after_the_end) << "Next after step 13 changes nothing";
    EXPECT_TRUE(d.errors().empty());
}

TEST(IntroLesson, TheBackgroundIsSilentFromStepNineToElevenAndResumesWhereItPaused) {
    IntroRoom room;
    auto& d = room.d;
    auto& background = room.source("main_audio");
    EXPECT_TRUE(background.is_playing()) << "it plays as the scene begins";
    EXPECT_TRUE(background.loop);
    for (int step = 1; step <= 8; ++step) ASSERT_TRUE(d.press("next_feature"));
    // Three seconds of play put the pause well away from the start of the clip. A restart at step
    // 11 would then read about 1 a second later, which cannot be mistaken for paused_at + 1.
    d.run_for(3);
    ASSERT_TRUE(d.press("next_feature"));   // step 9
    const float paused_at = background.playback_position();
    EXPECT_GT(paused_at, 3);
    EXPECT_FALSE(background.is_playing());
    d.run_for(2);
    ASSERT_TRUE(d.press("next_feature"));   // step 10
    EXPECT_FALSE(background.is_playing());
    d.run_for(2);
    EXPECT_NEAR(background.playback_position(), paused_at, 1e-4f);
    ASSERT_TRUE(d.press("next_feature"));   // step 11
    EXPECT_TRUE(background.is_playing());
    d.run_for(1);
    EXPECT_NEAR(background.playback_position(), paused_at + 1, 2 * d.dt()) << "resumed, not restarted";
    EXPECT_EQ(background.play_count(), 1);
}

TEST(IntroLesson, LeavingASpeechPageSilencesItsSpeaker) {
    IntroRoom room;
    auto& d = room.d;
    for (int step = 1; step <= 9; ++step) ASSERT_TRUE(d.press("next_feature"));
    ASSERT_TRUE(d.press("play_marrick1"));
    // The second clip is started while the first may still sound, so this also checks that one
    // speaker's clips replace each other instead of overlapping.
    ASSERT_TRUE(d.press("play_marrick2"));
    EXPECT_FALSE(room.source("marrick_audio_clip1").is_playing());
    EXPECT_TRUE(room.source("marrick_audio_clip2").is_playing());
    ASSERT_TRUE(d.press("next_feature"));   // step 10
    EXPECT_FALSE(room.source("marrick_audio_clip2").is_playing());
    ASSERT_TRUE(d.press("play_brennaway2"));
    EXPECT_TRUE(room.source("brennaway_audio_clip2").is_playing());
    ASSERT_TRUE(d.press("next_feature"));   // step 11
    EXPECT_FALSE(room.source("brennaway_audio_clip2").is_playing());
}

TEST(IntroLesson, ACourseTabShowsExactlyItsDescription) {
    IntroRoom room;
    auto& d = room.d;
    for (int step = 1; step <= 13; ++step) ASSERT_TRUE(d.press("next_feature"));
    // The tabs are taken out of order, and tab 1 comes last because step 13 already shows course1:
    // by then tabs 3 and 7 have hidden it, so its press has to bring it back.
    for (int tab : {3, 7, 1}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(d.press("course_button" + std::to_string(tab) + "_fn"));
        for (int n = 1; n <= 7; ++n) EXPECT_EQ(d.shown("course" + std::to_string(n)), n == tab) << n;
    }
}

}  // namespace
