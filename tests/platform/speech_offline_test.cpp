#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "platform/real/pocketsphinx_speech.h"
#include "drive/driver.h"
#include "platform/audio_files.h"

namespace {

namespace fs = std::filesystem;

// The words espeak-ng speaks into a WAV at the capture rate (22050 Hz).
fs::path spoken(const fs::path& dir, const std::string& text) {
    const fs::path wav = dir / "spoken.wav";
    const std::string cmd = "espeak-ng -s 140 -w '" + wav.string() + "' '" + text + "'";
    if (std::system(cmd.c_str()) != 0) return {};
    return wav;
}

struct Heard {
    std::vector<engine::SpeechRecognitionEvent> events;
    std::vector<std::string> errors;
    bool any_final() const {
        for (const auto& e : events)
            if (e.has_final_result()) return true;
        return false;
    }
};

// Hands the file over in half-second blocks, one every 32 frames, as the capture does.
void listen_to(drive::Driver& d, engine::SpeechConnection& c, const engine::AudioClip& clip) {
    constexpr int block = 11025;
    std::vector<float> part(block);
    for (int at = 0; at < clip.samples(); at += block) {
        std::fill(part.begin(), part.end(), 0.0f);
        std::copy(clip.data().begin() + at, clip.data().begin() + std::min(at + block, clip.samples()), part.begin());
        float peak = 0;
        for (float v : part) peak = std::max(peak, std::abs(v));
        c.on_listen({engine::AudioClip::from_samples("Recording", part, 1, clip.frequency()), peak});
        d.run_frames(32);
    }
}

TEST(SlowOfflineSpeech, SpokenWavGivesATranscriptAndAFinalResult) {
    drive::Driver d;
    const fs::path wav = spoken(d.working_directory(), "Hello world. This is a test of the speech recognition.");
    ASSERT_FALSE(wav.empty()) << "espeak-ng could not speak";
    const engine::ClipResult clip = engine::read_wav(wav);
    ASSERT_TRUE(clip) << clip.error;
    ASSERT_EQ(clip.clip->frequency(), 22050);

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
    listen_to(d, *c, *clip.clip);
    c->stop_listening();
    d.run_frames(1);

    EXPECT_TRUE(heard.errors.empty()) << heard.errors.front();
    ASSERT_FALSE(heard.events.empty());
    EXPECT_TRUE(heard.any_final());
    const std::regex shape("([^ ]+ )+");
    std::string finals;
    int interims = 0;
    for (const auto& e : heard.events)
        for (const auto& r : e.results) {
            const std::string& t = r.alternatives.at(0).transcript;
            EXPECT_TRUE(std::regex_match(t, shape)) << "'" << t << "'";
            if (r.final) finals += t;
            else ++interims;
        }
    EXPECT_FALSE(finals.empty());
    EXPECT_GT(interims, 0) << "hypotheses come while the speech goes on";
    std::cout << "offline transcript: " << finals << "\n";
}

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
