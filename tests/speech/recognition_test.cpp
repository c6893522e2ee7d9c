/*
 * Checks how recognition results become the shown transcript, the hesitation count and the finish
 * flag. Some tests hand results straight to OnRecognize, which needs no audio; the others play a
 * scripted speech through the microphone and run frames, so that the timing of the flag and of the
 * stop sequence counts too. Final text is kept in a store that grows, while interim text is only
 * shown behind it.
 */
#include <gtest/gtest.h>

#include "speech_room.h"

namespace {

using speech_test::block_seconds;
using speech_test::SpeechRoom;

// Builds a result with a single alternative, which is all these tests need.
engine::SpeechResult result(bool final, std::string transcript) {
    return engine::SpeechResult{final, {engine::SpeechAlternative{std::move(transcript)}}};
}

TEST(Recognition, TranscriptShowsTheStoredTextTheFinalTextThenTheInterimText) {
    SpeechRoom room;
    auto& mic = room.mic();
    mic.OnRecognize({{result(true, "good morning ")}});
    // One event may carry a final and an interim result. The final text joins the store; the
    // interim text is shown after it but not stored.
    mic.OnRecognize({{result(true, "thank you for coming "), result(false, "today we ")}});
    EXPECT_EQ(room.d.text("ResultsField"), "good morning thank you for coming today we ");
    EXPECT_EQ(mic.results_box_store, "good morning thank you for coming ");
    // The new interim text replaces "today we " and is not added to it, because the display is
    // built again from the store each time.
    mic.OnRecognize({{result(false, "today we will ")}});
    EXPECT_EQ(room.d.text("ResultsField"), "good morning thank you for coming today we will ");
}

TEST(Recognition, AHesitationCountsOnceWhenTheNextFinalResultArrives) {
    SpeechRoom room;
    auto& mic = room.mic();
    // An interim result with the mark does not count yet. The mark is remembered, even though the
    // next interim result has lost it, and is counted when a final result comes.
    mic.OnRecognize({{result(false, "so %HESITATION ")}});
    EXPECT_EQ(mic.hesitation_counter_store, 0);
    mic.OnRecognize({{result(false, "so I think ")}});
    mic.OnRecognize({{result(true, "so I think ")}});
    EXPECT_EQ(mic.hesitation_counter_store, 1);
    // Two marks in one result add only one: the count goes from 1 to 2, not to 3.
    mic.OnRecognize({{result(true, "%HESITATION yes %HESITATION ")}});
    mic.OnRecognize({{result(true, "no doubt ")}});
    EXPECT_EQ(mic.hesitation_counter_store, 2);
    EXPECT_TRUE(room.d.log().contains("Number of '%HESITATION' words: 2"));
}

TEST(Recognition, TheFlagRisesWithTheFirstFinalResultAndFallsAfterTheStop) {
    SpeechRoom room;
    room.d.speech().set_transcript("hello there everyone");
    std::vector<std::string> seen;
    // Notes the flag only when it changes, so a flicker between two values would appear as extra
    // entries.
    auto note_flag = [&] {
        const std::string flag = room.d.text("speech_finish_text").value_or("?");
        if (seen.empty() || seen.back() != flag) seen.push_back(flag);
    };
    room.d.press("StartRecording");
    for (int frame = 0; frame < 64 * 3; ++frame) {
        room.d.run_frames(1);
        note_flag();
        // "hello " alone is still an interim result, so the flag must not have risen yet.
        if (room.d.text("ResultsField") == "hello ") {
            EXPECT_EQ(room.d.text("speech_finish_text"), "False");
        }
    }
    // Three interim results, then the final one: "True" from then on.
    EXPECT_EQ(room.d.text("ResultsField"), "hello there everyone ");
    EXPECT_EQ(seen, (std::vector<std::string>{"False", "True"}));

    room.d.press("stop_recording");
    EXPECT_EQ(room.d.text("speech_finish_text"), "True");
    EXPECT_FALSE(room.mic().save_audio_button->active_self());
    // Fixes the end of the stop sequence to the frame. After four seconds the routine still runs;
    // the next frame ends it with the flag still up; the frame after that lowers the flag and
    // brings back the save and progress buttons.
    room.d.run_for(4.0f);
    EXPECT_EQ(room.d.text("speech_finish_text"), "True");
    EXPECT_NE(room.mic()._recordingRoutine, 0);
    room.d.run_frames(1);
    EXPECT_EQ(room.mic()._recordingRoutine, 0);
    EXPECT_EQ(room.d.text("speech_finish_text"), "True");
    room.d.run_frames(1);
    EXPECT_EQ(room.d.text("speech_finish_text"), "False");
    EXPECT_TRUE(room.mic().save_audio_button->active_self());
    EXPECT_TRUE(room.mic().progress_button->active_self());
}

TEST(Recognition, OnlyInterimResultsKeepTheFlagLow) {
    SpeechRoom room;
    room.d.speech().set_transcript("one two three four five six seven eight");
    // Each full block brings one more word, so five and a half blocks give five of the eight words
    // and the final result never comes. The half block keeps the check away from a block's edge.
    room.speak_for(5.5f * block_seconds);
    EXPECT_EQ(room.d.text("speech_finish_text"), "False");
    EXPECT_EQ(room.d.text("ResultsField"), "one two three four five ");
}

TEST(Recognition, StopWithoutACaptureStillRaisesAndLowersTheFlag) {
    SpeechRoom room;
    // Stops without having pressed StartRecording, so there is no audio source for the stop
    // sequence to work on.
    room.stop_and_settle();
    EXPECT_EQ(room.d.text("speech_finish_text"), "False");
    EXPECT_EQ(room.mic().source.get(), nullptr);
    EXPECT_TRUE(room.d.errors().empty());
}

TEST(Recognition, AConnectionErrorStopsListeningWhileTheCaptureGoesOn) {
    SpeechRoom room;
    room.d.speech().set_transcript("we carry on");
    room.d.speech().error = engine::sim::ScriptedSpeech::InjectedError{2, "connection reset"};
    room.speak_for(1.2f);
    EXPECT_TRUE(room.d.log().contains("Error! connection reset"));
    EXPECT_FALSE(room.mic().Active());
    room.d.run_for(1.0f);
    // The capture has four blocks after 2.2 seconds, while the transcript stays at its first word:
    // losing the recogniser must not cost the user the recording.
    EXPECT_EQ(room.mic().m_Playback.size(), 4u);
    EXPECT_EQ(room.d.text("ResultsField"), "we ");
}

}  // namespace
