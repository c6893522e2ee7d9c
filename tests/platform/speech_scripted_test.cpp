/*
 * Pins down how the scripted speech service plays a set transcript to a connection. A test sets
 * the transcript, starts listening, hands over blocks and runs a frame; blocks advance the script,
 * but the results wait for that frame. Options are set before start_listening, as the service
 * records them at the start. The service also keeps the blocks, keys and connections it was given,
 * and tests read these back directly.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"

namespace {

// Records what a connection reports, as the capture code would.
struct Listener {
    std::vector<engine::SpeechRecognitionEvent> events;
    std::vector<std::string> errors;
    std::shared_ptr<engine::SpeechConnection> connection;

    // The callbacks hold this Listener's address, so it must stay in place while the connection
    // can still report.
    void listen(engine::SpeechService& s, const std::string& key = "") {
        connection = s.connect(s.authenticate(key));
        connection->options().interim_results = true;
        connection->start_listening([this](const auto& e) { events.push_back(e); }, [](const auto&) {},
                                    [this](const std::string& e) { errors.push_back(e); });
    }
    void block(float level = 0.2f) {
        // Half a second of mono at 22050 Hz; the level is passed in and not measured from the
        // clip.
        connection->on_listen({engine::AudioClip::create("Recording", 11025, 1, 22050), level});
    }
    std::vector<std::string> transcripts() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            for (const auto& r : e.results)
                out.push_back((r.final ? "final: " : "interim: ") + r.alternatives.at(0).transcript);
        return out;
    }
};

// The driver comes first because speech refers to its service. The listener comes last, so it is
// destroyed first and lets go of its connection while the driver still exists.
struct Scripted : ::testing::Test {
    drive::Driver d;
    engine::sim::ScriptedSpeech& speech = d.speech();
    Listener l;
};

TEST_F(Scripted, UtterancesGrowAsInterimResultsThenEndFinal) {
    // A newline parts two utterances, and the double space counts as one.
    speech.set_transcript("hello  there\nhow are you");
    l.listen(speech);
    // One block per word and one to end each utterance: 2 + 1 for the first line, 3 + 1 for the
    // second.
    for (int i = 0; i < 7; ++i) l.block();
    EXPECT_TRUE(l.events.empty()) << "events wait for the main loop";
    d.run_frames(1);
    EXPECT_EQ(l.transcripts(), (std::vector<std::string>{
                                   "interim: hello ", "interim: hello there ", "final: hello there ",
                                   "interim: how ", "interim: how are ", "interim: how are you ",
                                   "final: how are you "}));
    EXPECT_TRUE(l.events[2].has_final_result());
    EXPECT_FALSE(l.events[1].has_final_result());
    EXPECT_EQ(speech.blocks.size(), 7u);
}

TEST_F(Scripted, WithoutInterimResultsOnlyFinalsCome) {
    speech.set_transcript("hello there");
    l.listen(speech);
    l.connection->stop_listening();
    // listen() switched interim results on, so the connection is stopped, changed and started
    // again.
    l.connection->options().interim_results = false;
    l.connection->start_listening([this](const auto& e) { l.events.push_back(e); }, {}, {});
    // The two word blocks now give nothing; the third ends the utterance and brings its final.
    for (int i = 0; i < 3; ++i) l.block();
    d.run_frames(1);
    EXPECT_EQ(l.transcripts(), (std::vector<std::string>{"final: hello there "}));
}

TEST_F(Scripted, StopGivesTheHeardPartAsFinal) {
    speech.set_transcript("one two three");
    l.listen(speech);
    l.block();
    l.connection->stop_listening();
    EXPECT_FALSE(l.connection->is_listening());
    l.block();  // ignored once stopped
    d.run_frames(1);
    EXPECT_EQ(l.transcripts(), (std::vector<std::string>{"interim: one ", "final: one "}));
    // The block after the stop is not recorded either.
    EXPECT_EQ(speech.blocks.size(), 1u);
}

TEST_F(Scripted, RecordsOptionsAndBlocks) {
    // Connects without listen(), because the address and the options must be in place before the
    // start.
    l.connection = speech.connect(speech.authenticate("key"));
    l.connection->set_service_url("https://speech.example/instance");
    l.connection->set_streaming_multipart(true);
    l.connection->options().silence_threshold = 0.08f;
    l.connection->options().inactivity_timeout = -1;
    ASSERT_TRUE(l.connection->start_listening({}, {}, {}));
    // The refused start leaves no trace: listened_with still has one entry below.
    EXPECT_FALSE(l.connection->start_listening({}, {}, {})) << "already listening";
    l.block(0.3f);
    ASSERT_EQ(speech.listened_with.size(), 1u);
    EXPECT_FLOAT_EQ(speech.listened_with[0].silence_threshold, 0.08f);
    EXPECT_EQ(speech.listened_with[0].inactivity_timeout, -1);
    EXPECT_FLOAT_EQ(speech.blocks.at(0).max_level, 0.3f);
    // lock() gives the connection only while something owns it, here l.connection.
    EXPECT_EQ(speech.connections.at(0).lock()->service_url(), "https://speech.example/instance");
    EXPECT_TRUE(speech.connections.at(0).lock()->streaming_multipart());
    EXPECT_EQ(speech.api_keys, (std::vector<std::string>{"key"}));
}

TEST_F(Scripted, InjectedErrorEndsTheStream) {
    speech.set_transcript("a b c d");
    // The second block brings this error in place of its word, so "a" is the only result, and it
    // is still delivered.
    speech.error = {{2, "Stream closed by the service."}};
    l.listen(speech);
    l.block();
    l.block();
    EXPECT_FALSE(l.connection->is_listening());
    d.run_frames(1);
    EXPECT_EQ(l.errors, (std::vector<std::string>{"Stream closed by the service."}));
    EXPECT_EQ(l.transcripts(), (std::vector<std::string>{"interim: a "}));
}

TEST_F(Scripted, AuthenticationDelayAndKeys) {
    speech.auth_delay = 0.5f;
    auto auth = speech.authenticate("");
    EXPECT_FALSE(auth->can_authenticate());
    d.run_for(0.5f);
    EXPECT_TRUE(auth->can_authenticate());

    speech.needs_key = true;
    EXPECT_TRUE(speech.needs_api_key());
    auto keyless = speech.authenticate("");
    // This wait is twice the delay, so a request that is still not ready was refused and is not
    // merely late.
    d.run_for(1.0f);
    EXPECT_FALSE(keyless->can_authenticate());

    // Without a delay the request is never answered, even with a key: an empty delay does not mean
    // at once.
    speech.auth_delay.reset();
    auto never = speech.authenticate("key");
    d.run_for(1.0f);
    EXPECT_FALSE(never->can_authenticate());
}

TEST_F(Scripted, StatusLoggingOnlyWhenSwitchedOn) {
    l.listen(speech);
    EXPECT_FALSE(d.log().contains("speech recognition: listening"));
    speech.enable_status_logging();
    // Switching on in mid-stream is enough for the stop to be logged; the earlier start was not.
    l.connection->stop_listening();
    EXPECT_TRUE(d.log().contains("speech recognition: stopped listening"));
}

TEST(Transcript, WordsWithOneSpaceBetweenAndOneAtTheEnd) {
    // Tabs and newlines count as spaces, and blank text gives an empty string, not a single space.
    EXPECT_EQ(engine::format_transcript("  so   %HESITATION we\tbegin \n"), "so %HESITATION we begin ");
    EXPECT_EQ(engine::format_transcript("   "), "");
}

}  // namespace
