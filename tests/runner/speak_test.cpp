// `rostrava speak`: bad input, the report without a learning platform, and the whole job on the
// bundled sample against a loopback learning platform and with the offline recogniser.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "bench/recognition_corpus.h"
#include "runner/cli.h"
#include "scenes/registry.h"
#include "speech/microphone_widget/microphone_widget.h"
#include "tests/runner/binary_run.h"
#include "tests/runner/cli_run.h"
#include "tests/loopback_http.h"

namespace {

namespace fs = std::filesystem;

const fs::path sample_wav = fs::path(ROSTRAVA_SOURCE_DIR) / "examples/sample_speech.wav";
const fs::path sample_transcript = fs::path(ROSTRAVA_SOURCE_DIR) / "examples/sample_speech.txt";

class SpeakCommand : public runner_test::FolderTest {
protected:
    runner_test::CliOutcome speak(std::vector<std::string> args, bool err_is_terminal = false) {
        args.insert(args.begin(), "speak");
        return runner_test::run_cli(scenes::registry(), std::move(args), "", false, err_is_terminal);
    }
};

// A WAV header that announces no samples.
std::string empty_wav() {
    std::string h = "RIFF";
    auto le = [&h](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) h += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    le(36, 4);
    h += "WAVEfmt ";
    le(16, 4), le(1, 2), le(1, 2), le(22050, 4), le(44100, 4), le(2, 2), le(16, 2);
    h += "data";
    le(0, 4);
    return h;
}

TEST_F(SpeakCommand, BadInputEndsWithOneLineAndANonZeroExit) {
    const std::string wav = sample_wav.string();
    struct Case {
        std::vector<std::string> args;
        std::string error;
        const char* speech_key = nullptr;   // the cloud recogniser's key in the environment
    };
    const std::vector<Case> cases = {
        {{(folder / "absent.wav").string()}, "absent.wav: no such file"},
        {{write("notes.wav", "these are notes, not sound").string()}, "notes.wav: not a WAV file"},
        {{write("silent.wav", empty_wav()).string()}, "holds no audio"},
        {{wav, "--room", "nowhere"}, "unknown room nowhere"},
        {{wav, "--room", "main_room_1"}, "the room main_room_1 offers no speech analysis"},
        {{wav, "--recognizer", "cloud"}, "the cloud recogniser needs an API key in the environment variable ROSTRAVA_SPEECH_API_KEY"},
        {{wav, "--gaze", write("side.txt", "0 20 left\n").string()}, "the room presentation_conf has no gaze box eye_contact_left_box"},
        {{wav, "--transcript", (folder / "absent.txt").string()}, "cannot read the transcript"},
        {{wav, "--gaze", write("gaze.txt", "0 10\n8 20 left\n").string()}, "line 2: spans must follow one another"},
        {{wav, "--gaze", write("gaze2.txt", "0 10 up\n").string()}, "line 1: the box is centre, left or right"},
        {{wav, "--platform", "ftp://example.org"}, "--platform expects an http:// or https:// address"},
    };
    for (const Case& c : cases) {
        if (c.speech_key)
            setenv(speech::speech_api_key_env, c.speech_key, 1);
        else
            unsetenv(speech::speech_api_key_env);
        const auto r = speak(c.args);
        unsetenv(speech::speech_api_key_env);
        EXPECT_EQ(r.status, 2) << c.error;
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.out, "") << c.error;
    }
}

TEST_F(SpeakCommand, WithoutAPlatformTheReportSaysWhyNothingWasScoredOrStored) {
    // A configuration that names no host leaves the run on the simulated server too.
    const auto domains_only = write("domains.json", R"({"client_domains": {"quintera": ["quintera.example"]}})");
    for (const std::vector<std::string>& extra : {std::vector<std::string>{}, {"--config", domains_only.string()}}) {
        std::vector<std::string> args = {sample_wav.string(), "--transcript", sample_transcript.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        const auto r = speak(args);
        ASSERT_EQ(r.status, 0) << r.err;
        for (const char* line : {
                 "Transcript: good morning everyone and thank you for coming today i want to talk about how",
                 "\nWords: 56\n",
                 "\nHesitations: 2\n",   // um, like
                 "\nYou had 2 hesitation word(s) out of 56 in your speech lasting 0min 30sec.\n",
                 "\nKeyword: No keywords selected\n",
                 "\nWords per minute: 112 (Good speaking pace.)\n",
                 "\nEye contact: 10/10 (Good eye contact, audience is more likely to remain attentive.)\n",
                 "\nListenability: none: no learning platform to punctuate the transcript",
                 "\nStored: no: no learning platform to punctuate the transcript",
             })
            EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    }
}

TEST_F(SpeakCommand, AProgressLineIsRewrittenOnStandardErrorOnlyWhenThatIsATerminal) {
    const std::vector<std::string> args = {sample_wav.string(), "--transcript", sample_transcript.string()};
    const auto piped = speak(args, false);
    const auto terminal = speak(args, true);
    ASSERT_EQ(piped.status, 0) << piped.err;
    ASSERT_EQ(terminal.status, 0) << terminal.err;
    EXPECT_EQ(piped.err, "");
    EXPECT_EQ(terminal.out, piped.out);
    const std::string rewrite = "\r\033[K";
    for (const std::string line : {"speaking: 0 of 30 s", "speaking: 29 of 30 s", "analysing the speech..."})
        EXPECT_NE(terminal.err.find(rewrite + line), std::string::npos) << line;
    EXPECT_TRUE(terminal.err.ends_with(rewrite)) << "the line is cleared before the report";
    EXPECT_EQ(terminal.err.find('\n'), std::string::npos);
}

TEST_F(SpeakCommand, AGazePlanAwayFromTheAudienceLowersTheEyeContactScore) {
    const auto gaze = write("gaze.txt", "# two seconds of a thirty-second speech\n0 2\n");
    const auto r = speak({sample_wav.string(), "--transcript", sample_transcript.string(), "--gaze", gaze.string(), "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto report = nlohmann::json::parse(r.out);
    EXPECT_EQ(report["eye_contact"]["score"], 1);
    EXPECT_EQ(report["eye_contact"]["text"], "Lacking eye contact, try to focus more on the audience.");
    EXPECT_EQ(report["stored"], false);
    EXPECT_FALSE(report["listenability"].contains("score"));
}

// The learning platform on a loopback port: it punctuates (a full stop after every eighth
// word), answers the first poll with "None", and keeps what it was sent.
class LoopbackPlatform {
public:
    LoopbackPlatform() {
        server_.Post("/resources/punctuate-text", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            if (!req.has_param("results")) {
                text_ = req.get_param_value("text");
                res.set_content("", "text/plain");
                return;
            }
            res.set_content(polls_++ == 0 ? "None" : punctuated(text_), "text/plain");
        });
        server_.Post("/resources/update_user_special_info", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            special_.push_back(req.params);
            res.set_content("ok", "text/plain");
        });
        server_.Post(".*", [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "text/plain"); });
        // The speech panel's connectivity check.
        server_.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
        server_.start();
    }
    ~LoopbackPlatform() {
        server_.stop();
    }
    std::string url() const { return server_.url(); }
    std::vector<httplib::Params> special() {
        std::lock_guard lock(mutex_);
        return special_;
    }

private:
    static std::string punctuated(const std::string& text) {
        std::istringstream words(text);
        std::string out, w;
        for (int n = 1; words >> w; ++n) out += w + (n % 8 == 0 ? ". " : " ");
        return out;
    }

    test_http::LoopbackHttp server_;
    std::mutex mutex_;
    std::string text_;
    int polls_ = 0;
    std::vector<httplib::Params> special_;
};

std::string param(const httplib::Params& p, const std::string& key) {
    auto it = p.find(key);
    return it == p.end() ? "<missing>" : it->second;
}

TEST(SlowSpeak, TheSampleWithItsTranscriptIsScoredStoredAndUploaded) {
    LoopbackPlatform platform;
    const fs::path data = fs::temp_directory_path() / ("rostrava-speak-data-" + std::to_string(std::random_device{}()));
    const auto r = runner_test::rostrava("speak '" + sample_wav.string() + "' --json --transcript '" +
                                         sample_transcript.string() + "' --platform " + platform.url() + " --data '" +
                                         data.string() + "' --email ana@example.org");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto report = nlohmann::json::parse(r.out);
    EXPECT_EQ(report["stored"], true) << r.out;
    EXPECT_EQ(report["words"], 56);
    // 56 parts in 6 sentences, 65 syllables: 206.835 - 1.015 x 9 - 84.6 x 1 = 113.1
    EXPECT_EQ(report["listenability"]["score"], 113) << r.out;
    EXPECT_EQ(report["listenability"]["band"], "Very easy to listen to. Easily understood by an average 11 year old student.");

    // The store keeps each value under its type.
    const auto store = nlohmann::json::parse(runner_test::read_file(data / "data/settings.json"));
    fs::remove_all(data);
    auto setting = [&store](const char* key) { return store.value(key, nlohmann::json::object()).value("int", -99); };
    EXPECT_EQ(store["user_email"].value("string", ""), "ana@example.org");
    EXPECT_EQ(setting("num_analyse_sessions"), 1);
    EXPECT_EQ(setting("user_total_number_words"), 56);
    EXPECT_EQ(setting("user_hesitation"), report["hesitations"]);
    EXPECT_EQ(setting("user_speaking_pace"), report["words_per_minute"]);
    EXPECT_EQ(setting("user_eye_contact"), 10);
    EXPECT_EQ(setting("user_listenability"), 113);
    EXPECT_EQ(setting("user_speech_time"), 30);
    EXPECT_EQ(setting("user_eye_contact_left"), -1);
    EXPECT_EQ(std::to_string(setting("user_volume")) + "%", report["loudness"]["medium"]);

    const auto uploads = platform.special();
    ASSERT_EQ(uploads.size(), 1u);
    const std::pair<const char*, const char*> fields[] = {
        {"hesitation", "user_hesitation"},        {"eye_contact", "user_eye_contact"},
        {"volume", "user_volume"},                {"listenability", "user_listenability"},
        {"number_words", "user_total_number_words"}, {"words_per_min", "user_speaking_pace"},
        {"speech_time", "user_speech_time"},      {"eye_contact_left", "user_eye_contact_left"},
    };
    for (const auto& [field, key] : fields)
        EXPECT_EQ(param(uploads[0], field), std::to_string(setting(key))) << field;
    EXPECT_EQ(param(uploads[0], "user_email"), "ana@example.org");
    EXPECT_EQ(param(uploads[0], "room_name"), "presentation_conf");
}

// The sample's script has one "um" and one "like": at most those two are hesitations.
TEST(SlowSpeak, TheOfflineRecogniserHearsTheSampleCloseToItsScript) {
    const auto r = runner_test::rostrava("speak '" + sample_wav.string() + "' --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto report = nlohmann::json::parse(r.out);
    const std::string transcript = report["transcript"];
    const auto errors = recognition_corpus::word_errors(runner_test::read_file(sample_transcript), transcript);
    EXPECT_LE(errors.percent(), 15.0) << transcript;
    EXPECT_GE(report["hesitations"].get<int>(), 1) << "the spoken \"like\"";
    EXPECT_LE(report["hesitations"].get<int>(), 2) << transcript;
    EXPECT_EQ(report["not_stored_because"].get<std::string>().rfind("no learning platform", 0), 0u);
}

}  // namespace
