/*
 * Runs the speech room against a simulated microphone and speech service, and checks what is sent,
 * what stays playable and how a capture ends. Each test builds its own SpeechRoom, sets the
 * signal, fault or option it needs, lets the room speak for some seconds and then reads what the
 * microphone, the service and the log have recorded. Such settings must come before speak_for,
 * which starts the capture.
 */
#include <gtest/gtest.h>

#include "speech_room.h"

namespace {

using speech_test::block_samples;
using speech_test::SpeechRoom;

// Every captured sample is its own index, scaled small, so a block shows where it was read.
std::vector<float> index_ramp(int samples) {
    // The highest index used here, 66149, becomes about 0.066, so the ramp stays well inside the
    // range of audio samples while neighbouring samples still differ as floats.
    std::vector<float> ramp(static_cast<std::size_t>(samples));
    for (int k = 0; k < samples; ++k) ramp[static_cast<std::size_t>(k)] = static_cast<float>(k) * 1e-6f;
    return ramp;
}

TEST(Capture, SendsHalfSecondBlocksReadAlternatelyFromBothHalves) {
    SpeechRoom room;
    // Three seconds of sound, more than the 2.6 seconds spoken, so the ramp does not run out.
    const std::vector<float> heard = index_ramp(3 * 22050);
    room.d.mic().feed_samples(heard, 22050);
    room.speak_for(2.6f);

    const auto& blocks = room.d.speech().blocks;
    // Five half-second blocks are full after 2.5 seconds; the sixth would need 3. ASSERT, because
    // blocks.back() is read below.
    ASSERT_EQ(blocks.size(), 5u);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const engine::AudioClip& clip = *blocks[i].clip;
        EXPECT_EQ(clip.name(), "Recording");
        EXPECT_EQ(clip.samples(), block_samples);
        EXPECT_EQ(clip.frequency(), 22050);
        // Block i holds captured samples i*11025 onwards: offset 0 for even blocks, 11025 for odd.
        const std::vector<float> expected(heard.begin() + static_cast<long>(i) * block_samples,
                                          heard.begin() + static_cast<long>(i + 1) * block_samples);
        EXPECT_EQ(clip.data(), expected) << "block " << i;
    }
    EXPECT_EQ(room.mic().m_Playback.size(), 5u);
    // The ramp rises throughout, so the peak of a block is its last sample, and the level kept is
    // that of the latest block.
    EXPECT_FLOAT_EQ(room.mic().record.max_level, blocks.back().clip->data().back());
}

TEST(Capture, ListensWithTheRecognitionOptions) {
    SpeechRoom room;
    room.speak_for(0.1f);
    ASSERT_EQ(room.d.speech().listened_with.size(), 1u);
    const engine::RecognitionOptions& o = room.d.speech().listened_with[0];
    EXPECT_TRUE(o.detect_silence);
    EXPECT_FLOAT_EQ(o.silence_threshold, 0.08f);
    EXPECT_FALSE(o.word_confidence);
    EXPECT_FALSE(o.timestamps);
    EXPECT_EQ(o.max_alternatives, 1);
    EXPECT_TRUE(o.interim_results);
    EXPECT_EQ(o.inactivity_timeout, -1);
    EXPECT_FALSE(o.profanity_filter);
    EXPECT_TRUE(o.smart_formatting);
    EXPECT_FALSE(o.speaker_labels);
    // The option must be left unset, which is not the same as a threshold of zero.
    EXPECT_FALSE(o.word_alternatives_threshold.has_value());
    EXPECT_TRUE(room.d.speech().status_logging);
    EXPECT_TRUE(room.mic().Active());
}

TEST(Capture, LostMicrophoneEndsTheCaptureAndKeepsTheBlocksPlayable) {
    SpeechRoom room;
    room.d.mic().feed_signal([](double) { return 0.2f; });
    // disconnect_at is a point on the runtime's clock, so the current time is added. After 1.3
    // seconds two blocks are complete and the third is not, hence the two blocks expected below.
    room.d.mic().disconnect_at = room.d.rt().time().exact_time + 1.3;
    room.speak_for(3.0f);

    EXPECT_EQ(room.d.log().count("Microphone disconnected."), 1u);
    EXPECT_EQ(room.d.errors().size(), 1u);
    EXPECT_EQ(room.d.speech().blocks.size(), 2u);
    // Zero means that no recording routine is running.
    EXPECT_EQ(room.mic()._recordingRoutine, 0);
    EXPECT_FALSE(room.mic().Active());

    auto* source = room.mic().source.get();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->clip(), nullptr);
    // The two blocks are joined into one clip, 22050 samples or one second long.
    EXPECT_EQ(source->clip()->samples(), 2 * block_samples);
    EXPECT_FALSE(source->spatial);
    EXPECT_FALSE(source->loop);
    // The statistics have to be up before the play button can be pressed.
    room.show_statistics();
    ASSERT_TRUE(room.d.press("play_button"));
    EXPECT_TRUE(source->is_playing());
    EXPECT_TRUE(room.d.shown("pause_button"));
    EXPECT_FALSE(room.d.shown("play_button"));
}

TEST(Capture, LeavingTheRoomMidSpeechEndsMicrophoneAndStream) {
    SpeechRoom room;
    room.speak_for(1.1f);
    // Makes sure that a recording is running; without it the check after the scene change would
    // prove nothing.
    ASSERT_TRUE(room.d.mic().is_recording(""));
    room.d.load("stats_room");
    EXPECT_FALSE(room.d.mic().is_recording(""));
    EXPECT_EQ(room.d.speech().stops, 1);
    EXPECT_TRUE(room.d.errors().empty());
}

TEST(Capture, NoCaptureClipEndsAtOnceWithNothingRecorded) {
    SpeechRoom room;
    // The microphone now gives no clip when started, so the routine must end without sending a
    // block or leaving a clip on the source.
    room.d.mic().no_clip = true;
    room.speak_for(1.2f);
    EXPECT_EQ(room.mic()._recordingRoutine, 0);
    EXPECT_TRUE(room.d.speech().blocks.empty());
    EXPECT_FALSE(room.mic().Active());
    EXPECT_EQ(room.mic().source->clip(), nullptr);
}

// An empty key is refused only if the service needs one. A refusal must come before everything
// else: no connection, no microphone start and no block, only the log line. The 1.1 seconds are
// enough for two blocks, so an empty list really means that nothing was captured.
TEST(Capture, AKeyIsCheckedOnlyWhereTheBackEndNeedsOne) {
    struct Case {
        bool needs_key;
        const char* key;
        bool connects;
    };
    const Case cases[] = {{false, "", true}, {true, "", false}, {true, "key-from-the-environment", true}};
    for (const Case& c : cases) {
        SpeechRoom room;
        room.d.speech().needs_key = c.needs_key;
        room.mic()._iamApikey = c.key;
        room.speak_for(1.1f);
        const bool refused = room.d.log().contains("Plesae provide IAM ApiKey for the service.");
        EXPECT_EQ(refused, !c.connects) << c.needs_key << " " << c.key;
        EXPECT_EQ(room.d.speech().connections.size(), c.connects ? 1u : 0u);
        EXPECT_EQ(room.d.mic().start_count(), c.connects ? 1 : 0);
        EXPECT_EQ(room.d.speech().blocks.empty(), !c.connects);
    }
}

TEST(Capture, WaitsForAuthenticationBeforeRecording) {
    SpeechRoom room;
    // Authentication takes one second: at 0.9 seconds the microphone must still be idle, at 1.6 it
    // has started once.
    room.d.speech().auth_delay = 1.0f;
    room.speak_for(0.9f);
    EXPECT_EQ(room.d.mic().start_count(), 0);
    room.d.run_for(0.7f);
    EXPECT_EQ(room.d.mic().start_count(), 1);
}

// The second start opens a new connection and stops the first, but the microphone is not started
// again. Blocks keep arriving, and the playback list holds those from before and after the
// restart.
TEST(Capture, StartingAgainClosesTheOldStreamAndKeepsOneCapture) {
    SpeechRoom room;
    room.speak_for(1.1f);
    const std::size_t before = room.d.speech().blocks.size();
    room.speak_for(1.1f);

    auto& connections = room.d.speech().connections;
    ASSERT_EQ(connections.size(), 2u);
    EXPECT_EQ(room.d.speech().stops, 1);
    EXPECT_TRUE(room.mic().Active());
    EXPECT_EQ(room.d.mic().start_count(), 1);
    EXPECT_GT(room.d.speech().blocks.size(), before);
    EXPECT_EQ(room.mic().m_Playback.size(), room.d.speech().blocks.size());
}

}  // namespace
