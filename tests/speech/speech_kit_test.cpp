/*
 * Loads the real practice and listening scenes and checks the speech widget in them from the
 * outside, through the driver's buttons, texts and simulated microphone. Each case starts a driver
 * of its own, prepares the recogniser or the data folder, and then runs the scene for as long as
 * the widget needs. What is checked is the number of widgets and their first state, the transcript
 * and clip left by a speech, and the removal of an old downloaded recording.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "speech/microphone_widget/microphone_widget.h"
#include "drive/driver.h"

namespace {

TEST(SpeechKit, EveryPracticeRoomHoldsOneWidgetAndAListeningRoomNone) {
    struct Case {
        const char* scene;
        int widgets;
    };
    const Case cases[] = {
        {"presentation_conf", 1},
        {"english_presentation", 1},   // a variant speaks in its base room's panel
        {"interview_room", 1},
        {"sales_elevator_pitch", 1},
        {"lea_listening1", 0},
        {"net_listening2", 0},
    };
    for (const Case& c : cases) {
        drive::Driver d;
        d.load(c.scene);
        d.run_frames(3);
        EXPECT_EQ(d.rt().count_components<speech::MicrophoneWidget>(), c.widgets) << c.scene;
        if (c.widgets == 0) continue;
        EXPECT_NE(d.get<speech::MicrophoneWidget>("MicWidget"), nullptr) << c.scene;
        EXPECT_EQ(d.text("speech_finish_text"), "False") << c.scene;
        EXPECT_EQ(d.text("ResultsField"), "") << c.scene;
        EXPECT_TRUE(d.shown("StartRecording")) << c.scene;
        EXPECT_FALSE(d.shown("save_audio_button")) << c.scene;
        EXPECT_TRUE(d.errors().empty()) << c.scene;
    }
}

TEST(SpeechKit, ASpeechInAPracticeRoomEndsWithAPlayableRecording) {
    drive::Driver d;
    d.load("presentation_conf");
    d.speech().set_transcript("good morning everyone");
    d.mic().feed_signal([](double) { return 0.2f; });
    ASSERT_TRUE(d.press("StartRecording"));
    d.run_for(3.0f);
    ASSERT_TRUE(d.press("stop_recording"));
    // The transcript and the clip are not ready at the stop, so the scene runs on before they are
    // read.
    d.run_for(4.1f);
    EXPECT_EQ(d.text("ResultsField"), "good morning everyone ");
    EXPECT_EQ(d.text("speech_finish_text"), "False");
    auto* audio = d.rt().find("MicWidget")->get_in_children<engine::AudioSource>();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->clip(), nullptr);
    // The clip is joined from the blocks sent to the recogniser, 11025 samples each, so a lost or
    // doubled block changes its length.
    EXPECT_EQ(static_cast<std::size_t>(audio->clip()->samples()), 11025 * d.speech().blocks.size());
    EXPECT_TRUE(d.errors().empty());
}

TEST(SpeechKit, APracticeRoomDeletesTheStatsRoomsDownloadedRecordingAsItBegins) {
    for (const bool downloaded : {true, false}) {
        drive::Driver d;
        const auto copy = d.data_folder() / "downloaded_user_speech.wav";
        // The stream is a temporary, so the file is closed before the scene loads and tries to
        // delete it.
        if (downloaded) std::ofstream(copy, std::ios::binary) << "RIFF";
        d.load("presentation_conf");
        d.run_frames(1);
        EXPECT_FALSE(std::filesystem::exists(copy)) << downloaded;
        EXPECT_EQ(d.log().contains("Deleted temp audio"), downloaded);
        EXPECT_TRUE(d.errors().empty()) << downloaded;
    }
}

}  // namespace
