/*
 * Checks the offline speech service on sentences that espeak-ng speaks into a WAV file. listen_to
 * feeds a clip to a listening connection block by block and runs frames in between, while
 * callbacks collect events and errors in a Heard record. The tests with speech stop the connection
 * and run one more frame before they read the last result. Two further tests need no speech: one
 * maps decoder words to a transcript, the other starts with model files that do not exist.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "platform/real/pocketsphinx_speech.h"
#include "drive/driver.h"
#include "platform/audio_files.h"

namespace {

namespace fs = std::filesystem;

// The words espeak-ng speaks, at the capture rate (22050 Hz); null when it cannot speak them.
engine::ClipPtr spoken(const fs::path& dir, const std::string& text) {
    // The name is fixed, so a second call with the same folder overwrites the first file; the clip
    // has been read by then.
    const fs::path wav = dir / "spoken.wav";
    // The shell gets the text between single quotes, so a sentence must not contain an apostrophe.
    const std::string cmd = "espeak-ng -s 140 -w '" + wav.string() + "' '" + text + "'";
    if (std::system(cmd.c_str()) != 0) return nullptr;
    return engine::read_wav(wav).clip;
}

struct Heard {
    std::vector<engine::SpeechRecognitionEvent> events;
    std::vector<std::string> errors;
    // An event may carry interim results alone, so a non-empty list does not prove that an
    // utterance ended.
    bool any_final() const {
        for (const auto& e : events)
            if (e.has_final_result()) return true;
        return false;
    }
};

// Hands the file over in half-second blocks, one every 32 frames, as the capture does.
void listen_to(drive::Driver& d, engine::SpeechConnection& c, const engine::AudioClip& clip) {
    // Half a second at 22050 Hz; at another rate the same count would be a different length of
    // time.
    constexpr int block = 11025;
    std::vector<float> part(block);
    for (int at = 0; at < clip.samples(); at += block) {
        // Clearing first pads the last block with silence. A clip of 12000 samples gives one full
        // block, then 975 samples and 10050 zeros; without this the rest of the previous block
        // would be heard again.
        std::fill(part.begin(), part.end(), 0.0f);
        std::copy(clip.data().begin() + at, clip.data().begin() + std::min(at + block, clip.samples()), part.begin());
        // The level is the largest absolute sample, so a negative swing counts as much as a
        // positive one.
        float peak = 0;
        for (float v : part) peak = std::max(peak, std::abs(v));
        c.on_listen({engine::AudioClip::from_samples("Recording", part, 1, clip.frequency()), peak});
        d.run_frames(32);
    }
}

TEST(SlowOfflineSpeech, SpokenWavGivesATranscriptAndAFinalResult) {
    drive::Driver d;
    const engine::ClipPtr clip = spoken(d.working_directory(), "Hello world. This is a test of the speech recognition.");
    ASSERT_TRUE(clip) << "espeak-ng could not speak";
    // listen_to's block length is half a second only at this rate.
    ASSERT_EQ(clip->frequency(), 22050);

    auto service = engine::real::install_offline_speech(d.rt());
    EXPECT_FALSE(service->needs_api_key());
    auto auth = service->authenticate("");
    ASSERT_TRUE(auth->can_authenticate());
    auto c = service->connect(auth);
    c->options().interim_results = true;
    c->options().detect_silence = true;
    c->options().silence_threshold = 0.08f;
    Heard heard;
    ASSERT_TRUE(c->start_listening([&](const auto& e) { heard.events.push_back(e); }, [](const auto&) {},
                                   [&](const std::string& e) { heard.errors.push_back(e); }));
    listen_to(d, *c, *clip);
    // The stop closes the open utterance, and the frame after it lets that last result arrive
    // before the checks.
    c->stop_listening();
    d.run_frames(1);

    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(heard.errors.empty()) << heard.errors.front();
    ASSERT_FALSE(heard.events.empty());
    EXPECT_TRUE(heard.any_final());
    // Each word must be followed by exactly one space, the last word too: "hello world " matches,
    // while "hello world", a double space or an empty transcript does not.
    const std::regex shape("([^ ]+ )+");
    std::string finals;
    int interims = 0;
    for (const auto& e : heard.events)
        for (const auto& r : e.results) {
            const std::string& t = r.alternatives.at(0).transcript;
            EXPECT_TRUE(std::regex_match(t, shape)) << "'" << t << "'";
            // Finals join without a separator because each ends in a space.
            if (r.final) finals += t;
            else ++interims;
        }
    EXPECT_FALSE(finals.empty());
    EXPECT_GT(interims, 0) << "hypotheses come while the speech goes on";
    // The recognized words are printed and not compared; the checks cover their shape and the
    // presence of interim and final results.
    std::cout << "offline transcript: " << finals << "\n";
}

TEST(OfflineSpeech, FilledPausesBecomeTheHesitationMarkerAndNoiseIsLeftOut) {
    struct Case {
        std::vector<std::string_view> decoder_words;
        std::string transcript;
    };
    // Sentence marks, silences and noises in brackets or plus signs vanish, and a variant suffix
    // is cut: "read(2)" becomes "read". Fillers match as whole words only, so "umbrella" and "her"
    // stay although they contain "um" and "er".
    const std::vector<Case> cases = {
        {{"<s>", "so", "um", "we", "<sil>", "begin", "</s>"}, "so %HESITATION we begin "},
        {{"ah", "eh", "er", "hm", "hmm", "mm", "uh", "um"},
         "%HESITATION %HESITATION %HESITATION %HESITATION %HESITATION %HESITATION %HESITATION %HESITATION "},
        {{"um(2)", "read(2)", "[NOISE]", "+breath+", "[SPEECH]"}, "%HESITATION read "},
        {{"umbrella", "her", "ahead"}, "umbrella her ahead "},
        {{"<s>", "<sil>", "</s>"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transcript);
        EXPECT_EQ(engine::real::transcript_of(c.decoder_words), c.transcript);
    }
}

// Spoken words at a peak level, then silence, at the capture rate.
std::vector<float> at_level(const engine::AudioClip& clip, float peak, float silence_after) {
    std::vector<float> out = clip.data();
    float top = 0;
    for (float v : out) top = std::max(top, std::abs(v));
    // With a top of 0.4 and a peak of 0.05, every sample is multiplied by 0.125. The clip must
    // have a sample other than zero, or this divides by zero.
    for (float& v : out) v *= peak / top;
    // 1.5 s at 22050 Hz appends 33075 zeros.
    out.resize(out.size() + static_cast<std::size_t>(silence_after * static_cast<float>(clip.frequency())), 0.0f);
    return out;
}

TEST(SlowOfflineSpeech, AnUtteranceEndsAtAPauseAndNotAtAQuietBlockInsideSpeech) {
    drive::Driver d;
    const engine::ClipPtr sentence = spoken(d.working_directory(), "Thank you all for coming to the meeting today.");
    ASSERT_TRUE(sentence) << "espeak-ng could not speak";
    auto service = engine::real::install_offline_speech(d.rt());

    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> parts;   // the sentence at a peak level, then seconds of silence
        bool detect_silence;
        // Finals counted before stop_listening, that is, those that a pause alone brought about.
        int finals_while_listening;
    };
    // A single final for the quiet sentence shows that a level below the threshold does not by
    // itself end an utterance, or the sentence would break into several. The last two cases use
    // the same sound and differ only in the switch.
    const std::vector<Case> cases = {
        // Every block of it lies below the silence threshold of 0.08.
        {"quiet speech", {{0.05f, 2}}, true, 1},
        {"two sentences with a pause", {{0.5f, 1.5f}, {0.5f, 2}}, true, 2},
        {"silence detection off", {{0.5f, 1.5f}, {0.5f, 2}}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<float> samples;
        for (const auto& [peak, silence] : c.parts) {
            const auto part = at_level(*sentence, peak, silence);
            samples.insert(samples.end(), part.begin(), part.end());
        }
        // Each case gets a connection of its own, so no open utterance carries over from the case
        // before.
        auto connection = service->connect(service->authenticate(""));
        connection->options().interim_results = true;
        connection->options().detect_silence = c.detect_silence;
        connection->options().silence_threshold = 0.08f;
        Heard heard;
        ASSERT_TRUE(connection->start_listening([&](const auto& e) { heard.events.push_back(e); }, [](const auto&) {},
                                                [&](const std::string& e) { heard.errors.push_back(e); }));
        listen_to(d, *connection, *engine::AudioClip::from_samples("speech", samples, 1, sentence->frequency()));
        const auto finals = [&heard] {
            return std::count_if(heard.events.begin(), heard.events.end(),
                                 [](const auto& e) { return e.has_final_result(); });
        };
        EXPECT_EQ(finals(), c.finals_while_listening);
        connection->stop_listening();
        d.run_frames(1);
        // With detection on, the closing silence has already ended the last utterance, so 1 and 2
        // stay as they are. With it off, the stop turns 0 into 1: both sentences end in one final
        // event.
        EXPECT_EQ(finals(), std::max(c.finals_while_listening, 1)) << "what was left is final at the stop";
        EXPECT_TRUE(heard.errors.empty());
    }
}

// The connection is already not listening when start_listening returns, while the error reaches
// the callback by the next frame. The message must name the missing path, here the first of the
// three.
TEST(OfflineSpeech, AMissingModelIsAnErrorEvent) {
    drive::Driver d;
    auto service = engine::real::install_offline_speech(d.rt(), {"/nonexistent/hmm", "/nonexistent/lm", "/nonexistent/dict"});
    auto c = service->connect(service->authenticate(""));
    std::vector<std::string> errors;
    c->start_listening([](const auto&) {}, [](const auto&) {}, [&](const std::string& e) { errors.push_back(e); });
    EXPECT_FALSE(c->is_listening());
    d.run_frames(1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nonexistent/hmm"), std::string::npos) << errors[0];
}

}  // namespace
