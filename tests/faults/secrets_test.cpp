// The two API keys, both set: a whole `speak --recognizer cloud` against the loopback speech
// service, and a personality request, leave neither key in the log, the settings, the report or
// any file of the data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "drive/driver.h"
#include "platform/audio_files.h"
#include "platform/cloud_personality.h"
#include "platform/config.h"
#include "speech/microphone_widget/microphone_widget.h"
#include "speech/personality_insight.h"
#include "tests/loopback_http.h"
#include "tests/platform/cloud_speech_server.h"
#include "tests/runner/binary_run.h"

namespace {

// Both tests look for this text as a plain substring, so it must be one that no output or file
// would hold by chance; a common word would fail them with no key leaked.
constexpr const char* personality_key = "pErs0nality-K3y-9f8e7d6c5b4a3210zyxwvutsrq";

// A file that can't be opened gives an empty string, so files_holding counts it as not holding the
// secret.
std::string bytes_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file below `folder` that holds `secret`.
std::vector<std::string> files_holding(const std::filesystem::path& folder, const std::string& secret) {
    std::vector<std::string> out;
    // The iterator throws when the folder doesn't exist, so the fixture's SetUp has to create it
    // before a scan.
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file() && bytes_of(e.path()).find(secret) != std::string::npos) out.push_back(e.path().string());
    return out;
}

// Both keys in the environment, for the life of one test; the runner's child inherits them.
class KeysInEnvironment {
public:
    // The last argument of setenv replaces a value the shell had already set, so the tests look
    // for the same keys the program reads.
    explicit KeysInEnvironment(const std::string& speech_key) {
        ::setenv(speech::speech_api_key_env, speech_key.c_str(), 1);
        ::setenv(speech::personality_api_key_env, personality_key, 1);
    }
    // The variables are removed, not put back to earlier values, so a later test in this process
    // starts with neither key.
    ~KeysInEnvironment() {
        ::unsetenv(speech::speech_api_key_env);
        ::unsetenv(speech::personality_api_key_env);
    }
};

class Secrets : public ::testing::Test {
protected:
    // The keys are already in the environment here, because the fixture's members are built before
    // SetUp runs.
    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Each call looks for both keys in the text and then scans the whole folder again, so every
    // stage of a test is covered. Comparing with an empty list makes a failure print the paths of
    // the files that hold the key.
    void expect_nowhere(const std::string& text, const std::string& what) const {
        for (const std::string& key : {speech_key, std::string(personality_key)}) {
            EXPECT_EQ(text.find(key), std::string::npos) << what;
            EXPECT_EQ(files_holding(folder, key), std::vector<std::string>{}) << what;
        }
    }

    // The process id keeps test processes that run at the same time out of each other's folders.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("rostrava-secrets-" + std::to_string(::getpid()));
    // Taken from a default-built ServiceScript, so the text searched for follows that default when
    // it changes.
    const std::string speech_key = cloud_test::ServiceScript{}.api_key;
    // Must stay below speech_key: members are built in the order they are declared, and this one
    // reads that string.
    KeysInEnvironment keys{speech_key};
};

// Two seconds of a steady tone: voiced for the recogniser, short enough for a run at wall-clock pace.
std::filesystem::path short_speech(const std::filesystem::path& folder) {
    // One channel at 22050 samples a second, so 44100 samples last two seconds.
    std::vector<float> samples(2 * 22050);
    // A step of 0.05 radians a sample is 0.05 * 22050 / 6.283, about 175 Hz, with a peak of 0.3 of
    // full scale.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * static_cast<float>(std::sin(static_cast<double>(i) * 0.05));
    const auto file = folder / "short.wav";
    EXPECT_TRUE(engine::write_wav(file, *engine::AudioClip::from_samples("short", std::move(samples), 1, 22050)));
    return file;
}

TEST_F(Secrets, ASpeechWithTheCloudRecogniserKeepsBothKeysOutOfEveryOutput) {
    // In nlohmann's brace lists, pairs that start with a string become an object and one more pair
    // of braces makes an array, so "results" and "alternatives" are each an array of one object.
    const std::string heard = nlohmann::json{{"result_index", 0},
                                             {"results", {{{"final", true}, {"alternatives", {{{"transcript", "hello everyone "}, {"confidence", 0.9}}}}}}}}
                                  .dump();
    cloud_test::FakeSpeechService service({.after_frame = {{1, {heard}}}});
    // The unnamed stream closes at the end of the statement, so the certificate is whole on disk
    // before the child starts. The same holds for config.json.
    std::ofstream(folder / "authority.pem") << service.certificate();
    // A platform that refuses connections: the speech is neither punctuated nor stored.
    std::ofstream(folder / "config.json") << nlohmann::json{{"speech_service_url", service.url()},
                                                            {"speech_token_url", service.url() + "/token"},
                                                            {"learning_platform_host", "http://127.0.0.1:9"},
                                                            {"personality_service_url", "http://127.0.0.1:9"},
                                                            {"web_timeout_seconds", 5}}
                                                 .dump();
    const auto wav = short_speech(folder);
    // Inside the test's folder, so the scans of expect_nowhere reach what the child stores.
    const auto data = folder / "device";
    ::setenv("SSL_CERT_FILE", (folder / "authority.pem").c_str(), 1);
    const auto run = runner_test::rostrava("speak '" + wav.string() + "' --recognizer cloud --config '" +
                                           (folder / "config.json").string() + "' --data '" + data.string() +
                                           "' --verbose --json");
    ::unsetenv("SSL_CERT_FILE");
    // A run that failed early could be free of keys just because it never used them, so the test
    // stops here.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("hello everyone"), std::string::npos) << run.out;
    ASSERT_EQ(service.received().token_bodies.size(), 1u);
    // The key has to have been sent, or its absence from the outputs would prove nothing.
    EXPECT_NE(service.received().token_bodies[0].find(speech_key), std::string::npos) << "the key was exchanged";
    expect_nowhere(run.out, "the report");
    expect_nowhere(run.err, "the log");
    // Shows that a settings file was there to be scanned.
    EXPECT_TRUE(std::filesystem::exists(data / "data" / "settings.json"));
}

TEST_F(Secrets, APersonalityRequestKeepsBothKeysOutOfEveryOutput) {
    test_http::LoopbackHttp server;
    std::vector<std::string> keys_seen;
    // The handler runs on a thread of the server, not on the test's, so it locks before it adds to
    // the list.
    std::mutex mutex;
    server.Post("/identity/token", [&](const httplib::Request& req, httplib::Response& res) {
        const std::lock_guard lock(mutex);
        // A request without the parameter gives an empty string, which the comparison at the end
        // would reject.
        keys_seen.push_back(req.get_param_value("apikey"));
        res.set_content(R"({"access_token":"t0ken","token_type":"Bearer","expires_in":3600})", "application/json");
    });
    server.Post("/api/v3/profile", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"word_count":120,"needs":[{"name":"Challenge","percentile":0.5}]})", "application/json");
    });
    server.start();
    auto config = std::make_shared<engine::Config>();
    config->speech_token_url = server.url("/identity/token");
    config->web_timeout_seconds = 5;
    host::Options options;
    options.web = host::Web::curl;
    options.config = config;
    options.data_folder = folder;
    {
        // The driver ends with this block, so the last scan also sees what it writes while
        // closing.
        drive::Driver d(options);
        d.settings().set_string("user_email", "ana@example.org");
        auto& service = d.rt().service<engine::PersonalityService>();
        service.enable_status_logging();
        // An unset variable would send an empty key and show up in keys_seen.
        auto auth = service.authenticate(engine::Config::secret(speech::personality_api_key_env).value_or(""));
        std::shared_ptr<engine::PersonalityConnection> connection;
        std::optional<engine::PersonalityAnswer> answer;
        // 5000 turns of at least 2 ms are ten seconds or more, longer than the web timeout of 5,
        // so a request that times out can still report its error.
        for (int i = 0; i < 5000 && !answer; ++i) {
            // The token arrives while frames run. The connection is made on the first turn that
            // has it, and keeping the pointer outside the loop stops a second request.
            if (!connection && auth->can_authenticate()) {
                connection = service.connect(auth, std::string(engine::personality_version), server.url("/api/"));
                connection->profile({"I speak plainly and often."}, [&](const engine::PersonalityAnswer& a) { answer = a; });
            }
            d.run_frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(answer && answer->ok) << (answer ? answer->error : "no answer");
        std::string log;
        for (const auto& e : d.log().entries()) log += e.text + "\n";
        expect_nowhere(log, "the log");
        std::string settings;
        for (const auto& [key, value] : d.settings().values()) settings += key + "\n";
        expect_nowhere(settings + bytes_of(d.settings().file()), "the settings");
    }
    server.stop();
    // Compares count and value at once: one token request, with the personality key in it.
    ASSERT_EQ(keys_seen, std::vector<std::string>{personality_key});
    // With an empty text the call is a scan of the folder alone.
    expect_nowhere("", "the data folder after the run");
}

}  // namespace
