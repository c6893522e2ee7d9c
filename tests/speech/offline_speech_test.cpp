/*
 * Runs synthesised speech through the offline recogniser instead of a scripted one. A spoken WAV
 * is fed to the microphone, the room records it frame by frame, and the transcript and the finish
 * flag are checked after the stop. Because the recognised words may vary, the test checks the form
 * of the transcript and not its wording.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/real/pocketsphinx_speech.h"
#include "speech_room.h"

namespace {

TEST(SlowSpeechWidget, ASpokenWavThroughTheOfflineRecogniserFillsTheTranscript) {
    speech_test::SpeechRoom room;
    const auto wav = room.d.working_directory() / "spoken.wav";
    const std::string speak = "espeak-ng -s 140 -w '" + wav.string() + "' 'Good morning. Thank you all for coming today.'";
    // The test needs espeak-ng on the machine; without the WAV there is nothing to feed, so it
    // ends here.
    ASSERT_EQ(std::system(speak.c_str()), 0) << "espeak-ng could not speak";
    engine::real::install_offline_speech(room.d.rt());
    ASSERT_TRUE(room.d.mic().feed_file(wav));

    std::vector<std::string> flags;
    room.d.press("StartRecording");
    for (int frame = 0; frame < 64 * 5; ++frame) {
        room.d.run_frames(1);
        const std::string flag = room.d.text("speech_finish_text").value_or("?");
        // Only changes are noted, so the last entry is the flag's value when the loop ends.
        if (flags.empty() || flags.back() != flag) flags.push_back(flag);
    }
    room.stop_and_settle();

    const std::string transcript = room.d.text("ResultsField").value_or("");
    EXPECT_FALSE(transcript.empty());
    EXPECT_EQ(transcript, room.mic().results_box_store) << "the last result was final";
    EXPECT_EQ(transcript.back(), ' ');
    EXPECT_EQ(flags.back(), "True") << "a final result arrived during the speech";
    EXPECT_EQ(room.d.text("speech_finish_text"), "False");
    EXPECT_TRUE(room.d.errors().empty());
}

}  // namespace
