// The live part of the room statistics: start and stop, the pace and volume prompts, the
// look-to-the-other-side prompt, and a room without live feedback.
#include <gtest/gtest.h>

#include "room_stats_room.h"
#include "speech/microphone_widget/microphone_widget.h"

namespace {

using room_stats_test::StatsRoom;
using room_stats_test::transcript_of_parts;

// Each part of the transcript counts as a word and the pace is taken at 50 s, so 120 parts give
// 120 * 60 / 50 = 144, above the upper limit, 40 give 48, and 41 give 49.2, shown as 49. The lower
// limit here is 50, while the advice given after the speech asks for more speed below 60.
TEST(RoomStatsLive, PaceAtFiftySecondsPromptsOutsideFiftyToOneHundredForty) {
    struct Case {
        int parts;
        const char* prompt;   // nullptr: no prompt
    };
    const Case cases[] = {
        {120, "144 words / minute\nTry and slow down your speaking pace."},
        {40, "48 words / minute\nTry to speak a little faster."},
        {41, "49 words / minute\nTry to speak a little faster."},
        {42, nullptr},   // 50.4 rounds to 50
    };
    for (const Case& c : cases) {
        StatsRoom room("live_room");
        room.start(transcript_of_parts(c.parts));
        // The runs of 49.9 s and 0.2 s bracket the 50 s mark: a prompt that comes early fails the
        // first check, one that comes late fails the second.
        room.d.run_for(49.9f);
        EXPECT_FALSE(room.d.shown("speaking_pace_obj")) << c.parts;
        room.d.run_for(0.2f);
        EXPECT_EQ(room.d.shown("speaking_pace_obj"), c.prompt != nullptr) << c.parts;
        if (c.prompt) {
            EXPECT_EQ(room.d.text("speaking_pace_obj_text"), c.prompt);
        }
        EXPECT_TRUE(room.d.errors().empty());
    }
}

// The outcome follows a running tally: a quiet level adds one, a loud level takes one away, a
// repeat of the level before changes nothing, and a tally above zero brings the prompt. The rows
// end at 1 - 1 = 0, 1 - 1 + 1 = 1, 1 and -2, so the second and third prompt.
TEST(RoomStatsLive, VolumeCountsEachNewLevelOnceAndPromptsWhenQuietOutweighsLoud) {
    struct Case {
        std::vector<float> levels;   // one a frame
        bool prompt;
    };
    const Case cases[] = {
        {{0.07f, 0.07f, 0.2f}, false},   // +1, repeat, -1
        {{0.07f, 0.2f, 0.07f}, true},    // +1, -1, +1
        {{0.05f, 0.09f, 0.09f}, true},   // 0.05 counts nowhere
        {{0.1f, 0.3f}, false},           // 0.1f lies just above 0.1: loud
    };
    for (const Case& c : cases) {
        StatsRoom room("live_room");
        // The timing alone, without a capture overwriting the level the room reads.
        room.stats().start_stats_record();
        auto* mic = room.d.get<speech::MicrophoneWidget>("MicWidget");
        // The level has to be in place before the frame that reads it, and one frame per level
        // keeps two levels from merging into one.
        for (float level : c.levels) {
            mic->record.max_level = level;
            room.d.run_frames(1);
        }
        // The last level stays on the widget during this wait. It is a repeat in these frames, so
        // the tally at 40 s is still the one the row built up.
        room.d.run_for(40.1f);
        EXPECT_EQ(room.d.shown("low_vol_obj"), c.prompt) << c.levels.size();
    }
}

TEST(RoomStatsLive, MostlyOneSidePromptsTheOtherAfterTwentySecondsThenPausesTwentySeconds) {
    struct Case {
        const char* box;
        const char* prompt;
        const char* never;
    };
    const Case cases[] = {
        {"eye_contact_left_box", "look_right_obj", "look_left_obj"},
        {"eye_contact_right_box", "look_left_obj", "look_right_obj"},
    };
    for (const Case& c : cases) {
        StatsRoom room("live_room");
        room.start(transcript_of_parts(30));
        room.d.gaze(c.box);
        // start() left the gaze on the central box, and the move to the side box came straight
        // after it, so the 20 s are counted from about the start of the speech.
        room.d.run_for(19.9f);
        EXPECT_FALSE(room.d.shown(c.prompt)) << c.box;
        room.d.run_for(0.2f);
        ASSERT_TRUE(room.d.shown(c.prompt)) << c.box;
        room.d.rt().find(c.prompt)->set_active(false);   // the scene hides a prompt once read
        // The gaze stays on the same box: 20.1 + 19.7 = 39.8 s is still inside the pause, and 0.4
        // s more passes the 40 s mark. The prompt had to be hidden first, or its second showing
        // could not be told from the first.
        room.d.run_for(19.7f);
        EXPECT_FALSE(room.d.shown(c.prompt)) << "the 20 s pause " << c.box;
        room.d.run_for(0.4f);
        EXPECT_TRUE(room.d.shown(c.prompt)) << c.box;
        EXPECT_FALSE(room.d.shown(c.never)) << c.box;
    }
}

// The left box holds 12 of 30 s and the right box 18, hence 40% and 60%. After 20 s the left side
// has 12 of the 20 s, which is not yet enough to count as mostly one side.
TEST(RoomStatsLive, BalancedSidesPromptNothingAndTheSharesAreWrittenOnceStopped) {
    StatsRoom room("live_room");
    room.start(transcript_of_parts(30));
    room.d.gaze("eye_contact_left_box");
    room.d.run_for(12);
    room.d.gaze("eye_contact_right_box");
    room.d.run_for(18);
    room.stop();
    room.d.run_frames(1);
    EXPECT_FALSE(room.d.shown("look_left_obj"));
    EXPECT_FALSE(room.d.shown("look_right_obj"));
    EXPECT_FALSE(room.d.shown("Canvas_real_time"));
    room.show_statistics();
    EXPECT_EQ(room.d.text("eye_contact_left_end"), "40%");
    EXPECT_EQ(room.d.text("eye_contact_right_end"), "60%");
}

TEST(RoomStatsLive, ARoomWithoutLiveFeedbackTimesTheCentralBoxOnly) {
    StatsRoom room("plain_room");
    // In the live room 120 parts would bring the pace prompt at 50 s, so the 60 s run gives a
    // prompt every chance to appear.
    room.start(transcript_of_parts(120));
    room.d.run_for(30);
    room.d.gaze_off();
    room.d.run_for(30);
    room.stop();
    room.d.run_frames(2);
    EXPECT_FALSE(room.d.shown("Canvas_real_time"));
    EXPECT_EQ(room.d.rt().find("eye_contact_left_box"), nullptr);
    // -1 marks a share that was not measured, which keeps it apart from a measured 0. The central
    // box has 30 of 60 s, hence the score of 5.
    EXPECT_FLOAT_EQ(room.stats().left_per, -1);
    EXPECT_FLOAT_EQ(room.stats().eye_contact_time, 30);
    room.show_statistics();
    EXPECT_EQ(room.d.text("Text_eye_stats_score"), "5/10");
}

// The first press opens the introduction, and the speech begins with the second. After the stop
// neither the start nor the stop button is offered, just the one for the statistics, and the
// ambience stays muted until these are closed.
TEST(RoomStatsLive, StartAndStopSwapTheButtonsAndMuteTheAmbienceMeanwhile) {
    StatsRoom room("live_room");
    auto* ambience = room.d.rt().find("ambient_sound")->get<engine::AudioSource>();
    EXPECT_TRUE(room.d.shown("button_stats_start"));
    EXPECT_FALSE(room.d.shown("eye_contact_quad"));
    ASSERT_TRUE(room.d.press("button_stats_start"));
    EXPECT_TRUE(room.d.shown("speaking_intro_desc"));
    ASSERT_TRUE(room.d.press("StartRecording"));
    EXPECT_FALSE(room.d.shown("speaking_intro_desc"));
    EXPECT_TRUE(room.d.shown("button_stats_stop"));
    EXPECT_TRUE(room.d.shown("eye_contact_quad"));
    EXPECT_TRUE(ambience->mute);
    room.d.run_for(5);
    ASSERT_TRUE(room.d.press("button_stats_stop"));
    EXPECT_FALSE(room.d.shown("button_stats_stop"));
    EXPECT_FALSE(room.d.shown("button_stats_start"));
    EXPECT_FALSE(room.d.shown("eye_contact_quad"));
    EXPECT_TRUE(room.d.shown("button_stats_display"));
    EXPECT_EQ(room.d.text("speech_finish_text"), "True");
    room.show_statistics();
    ASSERT_TRUE(room.d.press("close_speaking_stats"));
    EXPECT_FALSE(room.d.shown("button_stats_display"));
    EXPECT_FALSE(ambience->mute);
}

// The false leaves the user's e-mail address unset before the scene loads, and the frame lets the
// room act on that.
TEST(RoomStatsLive, WithoutAnIdentityTheAnalysisIsNotOffered) {
    StatsRoom room("live_room", false);
    room.d.run_frames(1);
    EXPECT_FALSE(room.d.shown("button_stats_start"));
    EXPECT_FALSE(room.d.shown("real_time_trigger"));
}

// Live feedback is on at first, so the first press turns it off. The label names what the next
// press will do, not the present state.
TEST(RoomStatsLive, TheLiveFeedbackTogglesHideAndShowThePromptsAndTheExplanation) {
    StatsRoom room("live_room");
    ASSERT_TRUE(room.d.press("real_time_trigger"));
    EXPECT_FALSE(room.d.shown("real_time_holder"));
    EXPECT_EQ(room.d.text("real_time_trigger_text"), "Turn Live Feedback On");
    ASSERT_TRUE(room.d.press("real_time_trigger"));
    EXPECT_TRUE(room.d.shown("real_time_holder"));
    EXPECT_EQ(room.d.text("real_time_trigger_text"), "Turn Live Feedback Off");
    ASSERT_TRUE(room.d.press("trigger_live_feedback_info"));
    EXPECT_TRUE(room.d.shown("canvas_real_time_info"));
    ASSERT_TRUE(room.d.press("trigger_live_feedback_info"));
    EXPECT_FALSE(room.d.shown("canvas_real_time_info"));
}

}  // namespace
