/*
 * Presses the speech widget's buttons in a simulated room and checks playback and panel changes,
 * first for a recorded speech and then for the way to the stats room.
 */
#include <gtest/gtest.h>

#include "speech_room.h"

namespace {

using speech_test::SpeechRoom;

TEST(WidgetButtons, PlayPauseAndStopTheJoinedRecording) {
    SpeechRoom room;
    room.speak_for(1.2f);
    room.stop_and_settle();
    room.show_statistics();
    auto& source = *room.mic().source;
    ASSERT_NE(source.clip(), nullptr);
    // The joined clip lasts half a second per captured block, so the expected length follows the
    // block count and not the 1.2 seconds spoken.
    EXPECT_FLOAT_EQ(source.clip()->length(), 0.5f * static_cast<float>(room.d.speech().blocks.size()));

    ASSERT_TRUE(room.d.press("play_button"));
    room.d.run_for(0.25f);
    ASSERT_TRUE(room.d.press("pause_button"));
    EXPECT_FALSE(source.is_playing());
    EXPECT_TRUE(room.d.shown("play_button"));
    const float paused_at = source.playback_position();
    EXPECT_NEAR(paused_at, 0.25f, 0.02f);
    room.d.press("play_button");
    EXPECT_TRUE(source.is_playing());
    // Play after pause must continue from the paused position, not from the start.
    EXPECT_NEAR(source.playback_position(), paused_at, 1e-4f);
    room.d.press("stop_playing_recording");
    EXPECT_FALSE(source.is_playing());
}

TEST(WidgetButtons, TheProgressWarningLeadsToTheStatsRoom) {
    SpeechRoom room;
    room.stop_and_settle();
    room.show_statistics();
    ASSERT_TRUE(room.d.press("progress_button"));
    EXPECT_TRUE(room.d.shown("progress_user_voice_warning"));
    EXPECT_FALSE(room.d.shown("canvas_stats_display"));
    ASSERT_TRUE(room.d.press("progress_usr_warning_back"));
    EXPECT_FALSE(room.d.shown("progress_user_voice_warning"));
    EXPECT_TRUE(room.d.shown("canvas_stats_display"));

    room.d.press("progress_button");
    room.d.press("progress_usr_change_room");
    // The scene change is delayed: still pending after 0.45 s, done by 0.55 s.
    room.d.run_for(0.45f);
    EXPECT_EQ(room.d.active_scene(), "speech_room");
    room.d.run_for(0.1f);
    EXPECT_EQ(room.d.active_scene(), "stats_room");
}

}  // namespace
