/*
 * Tests the cloud speech recogniser, from single protocol messages up to the microphone widget in
 * a scene. The message tests call the protocol functions directly; the others install the
 * recogniser in a driver whose configuration points at a loopback service. They wait for a token,
 * open a stream, feed it audio blocks and compare both ends: the events, errors and log on the
 * client, and the record kept by the service. Network work runs in real time beside the game
 * frames, so tests run frames until a condition holds instead of counting on a fixed number.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <nlohmann/json.hpp>

#include "cloud_speech_server.h"
#include "platform/real/cloud_speech.h"
#include "platform/real/cloud_speech_protocol.h"
#include "tests/speech/speech_room.h"

namespace {

using cloud_test::FakeSpeechService;
using cloud_test::ServiceScript;
namespace cloud = engine::real::cloud;

// Builds one service message from pairs of final flag and transcript. The extra braces make
// `alternatives` an array of one object, the shape the parser expects, where fewer would give a
// plain object.
std::string results(std::vector<std::pair<bool, std::string>> rs) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [final, transcript] : rs)
        list.push_back({{"final", final}, {"alternatives", {{{"transcript", transcript}, {"confidence", 0.9}}}}});
    return nlohmann::json{{"result_index", 0}, {"results", list}}.dump();
}
std::string interim(std::string t) { return results({{false, std::move(t)}}); }
std::string final_result(std::string t) { return results({{true, std::move(t)}}); }

// The options the microphone widget listens with.
engine::RecognitionOptions widget_options() {
    engine::RecognitionOptions o;
    o.detect_silence = true;
    // The block levels used in the tests lie on either side of this: 0.01 counts as silence and
    // 0.3 as speech.
    o.silence_threshold = 0.08f;
    o.max_alternatives = 1;
    o.interim_results = true;
    o.inactivity_timeout = -1;
    o.profanity_filter = false;
    o.smart_formatting = true;
    return o;
}

// The API key as the environment gives it, for the life of one test.
class KeyInEnvironment {
public:
    explicit KeyInEnvironment(const std::string& key) { ::setenv(speech::speech_api_key_env, key.c_str(), 1); }
    ~KeyInEnvironment() { ::unsetenv(speech::speech_api_key_env); }
};

// A driver whose configuration points the cloud recogniser at the loopback service.
host::Options options_for(const FakeSpeechService& service, const engine::SceneRegistry* registry = nullptr) {
    auto config = std::make_shared<engine::Config>();
    config->speech_service_url = service.url();
    config->speech_token_url = service.url() + "/token";
    return {.registry = registry, .config = config};
}

// Runs frames until `done` holds, giving the network thread a moment between frames; false when
// it has not held within a few seconds of wall time.
bool frames_until(drive::Driver& d, const std::function<bool()>& done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        d.run_frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
// Game time passes with the same pauses for the network.
void frames_for(drive::Driver& d, float seconds) {
    // The frame count is cut to a whole number, so the game time may fall short by part of a
    // frame.
    for (int i = 0; i < static_cast<int>(seconds / d.dt()); ++i) {
        d.run_frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Looks for a substring, so a secret inside a longer line or URL is found too.
bool logged_anywhere(const engine::Log& log, const std::string& secret) {
    for (const auto& e : log.entries())
        if (e.text.find(secret) != std::string::npos) return true;
    return false;
}

// What a connection reports, as the capture code would see it.
struct Listener {
    std::shared_ptr<engine::SpeechAuthenticator> auth;
    std::shared_ptr<engine::SpeechConnection> connection;
    std::vector<std::string> heard, errors;

    void listen(engine::SpeechService& s) {
        connection = s.connect(auth);
        connection->options() = widget_options();
        connection->start_listening(
            [this](const engine::SpeechRecognitionEvent& e) {
                for (const auto& r : e.results) heard.push_back((r.final ? "final: " : "interim: ") + r.alternatives.at(0).transcript);
            },
            {}, [this](const std::string& e) { errors.push_back(e); });
    }
    // The level is passed beside the samples and not measured from them, so a block counted as
    // silent still carries 0.5. That lets a test see that silent blocks are sent too.
    void block(float level, float sample = 0.5f) {
        auto clip = engine::AudioClip::create("Recording", 4, 1, 22050);
        const std::vector<float> samples(4, sample);
        clip->set_data(samples, 0);
        connection->on_listen({clip, level});
    }
};

// The order of the members matters: the driver needs the service's URL when it is built. On the
// way out the listener and the driver go before the service does.
class CloudSpeech : public ::testing::Test {
protected:
    explicit CloudSpeech(ServiceScript script = {}) : service(std::move(script)), d(options_for(service)) {
        speech = engine::real::install_cloud_speech(d.rt(), service.certificate());
        // Tests wait for status lines such as "connection closed", which would not be in the log
        // without this.
        speech->enable_status_logging();
    }
    // Leaves the authenticator in the listener, ready for `listen`, and returns false if no token
    // came in time.
    bool authenticated(const std::string& key) {
        l.auth = speech->authenticate(key);
        return frames_until(d, [&] { return l.auth->can_authenticate(); });
    }
    cloud_test::Received received() const { return service.received(); }

    FakeSpeechService service;
    drive::Driver d;
    std::shared_ptr<engine::SpeechService> speech;
    Listener l;
    const std::string key = ServiceScript{}.api_key;
};

TEST(CloudSpeechMessages, StartMessageCarriesTheWidgetsOptions) {
    // Compared as a whole string, so the order of the fields is fixed as well. The silence
    // settings are not part of the message, and a word alternatives threshold that is not set is
    // left out.
    EXPECT_EQ(cloud::start_message(widget_options(), 22050, 1),
              R"({"action":"start","content-type":"audio/l16;rate=22050;channels=1","interim_results":true,)"
              R"("smart_formatting":true,"inactivity_timeout":-1,"max_alternatives":1,"word_confidence":false,)"
              R"("timestamps":false,"profanity_filter":false,"speaker_labels":false})");
    auto o = widget_options();
    o.word_alternatives_threshold = 0.5f;
    EXPECT_NE(cloud::start_message(o, 16000, 2).find(R"("content-type":"audio/l16;rate=16000;channels=2")"), std::string::npos);
    EXPECT_NE(cloud::start_message(o, 16000, 2).find(R"("word_alternatives_threshold":0.5)"), std::string::npos);
}

TEST(CloudSpeechMessages, BlocksBecomeLittleEndianSixteenBitSamples) {
    auto clip = engine::AudioClip::create("Recording", 7, 1, 22050);
    const std::vector<float> samples{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.5f, -2.0f};
    clip->set_data(samples, 0);
    // Samples are clamped, scaled by 32767 and rounded: 0.5 gives 16383.5 and so 16384, sent as 00
    // 40. -1 becomes -32767, sent as 01 80, and 1.5 and -2 give the same bytes as 1 and -1.
    EXPECT_EQ(cloud::pcm16le(*clip), (std::vector<std::uint8_t>{0x00, 0x00, 0x00, 0x40, 0x00, 0xc0, 0xff, 0x7f, 0x01,
                                                                0x80, 0xff, 0x7f, 0x01, 0x80}));
}

TEST(CloudSpeechMessages, ServiceMessagesBecomeEventsOrErrorTexts) {
    const auto event = std::get<engine::SpeechRecognitionEvent>(
        cloud::parse_service_message(results({{true, "thank you "}, {false, "for"}})));
    ASSERT_EQ(event.results.size(), 2u);
    EXPECT_TRUE(event.results[0].final);
    EXPECT_EQ(event.results[1].alternatives.at(0).transcript, "for");
    EXPECT_TRUE(std::holds_alternative<cloud::Listening>(cloud::parse_service_message(R"({"state":"listening"})")));

    // The service's own error text is passed on unchanged. The fixed texts tell apart what is not
    // JSON, results in the wrong shape, and valid JSON of an unknown kind.
    const std::pair<std::string, std::string> errors[] = {
        {R"({"error":"Session timed out."})", "Session timed out."},
        {"results: none", "the speech service sent a message that is not JSON"},
        {R"({"results":"none"})", "the speech service sent results in a shape it does not use"},
        {R"({"results":[{"final":true,"alternatives":[{"transcript":7}]}]})",
         "the speech service sent results in a shape it does not use"},
        {R"({"state":"thinking"})", "the speech service sent a message it does not use"},
        {R"([1,2])", "the speech service sent a message it does not use"},
    };
    for (const auto& [message, text] : errors) {
        const auto parsed = cloud::parse_service_message(message);
        ASSERT_TRUE(std::holds_alternative<cloud::ServiceError>(parsed)) << message;
        EXPECT_EQ(std::get<cloud::ServiceError>(parsed).text, text) << message;
    }
}

TEST(CloudSpeechMessages, AddressesMustUseTls) {
    // Without a port the result is 443, and the query stays part of the target. The cases below
    // show that an empty path becomes "/" and that an IPv6 host loses its brackets.
    const auto e = std::get<cloud::Endpoint>(cloud::parse_endpoint("https://api.speech.example/instances/42?x=1"));
    EXPECT_EQ(e.host, "api.speech.example");
    EXPECT_EQ(e.port, "443");
    EXPECT_EQ(e.target, "/instances/42?x=1");
    const auto local = std::get<cloud::Endpoint>(cloud::parse_endpoint("wss://127.0.0.1:8080"));
    EXPECT_EQ(local.port, "8080");
    EXPECT_EQ(local.target, "/");
    EXPECT_EQ(std::get<cloud::Endpoint>(cloud::parse_endpoint("wss://[::1]:9/v1")).host, "::1");
    // Plain HTTP and WebSocket addresses are rejected even for the local machine. The rest have an
    // unknown or missing scheme, no host, a user name or a port that is not a number.
    for (const char* bad : {"http://speech.example/v1", "ws://127.0.0.1:8080", "http://localhost/token",
                            "ftp://speech.example", "speech.example", "https://:443/",
                            "https://user@speech.example/", "https://speech.example:https/"})
        EXPECT_TRUE(std::holds_alternative<std::string>(cloud::parse_endpoint(bad))) << bad;
}

TEST(CloudSpeechMessages, TokenAnswers) {
    const auto token = std::get<cloud::Token>(cloud::parse_token_answer(200, R"({"access_token":"t","expires_in":3600})"));
    EXPECT_EQ(token.access_token, "t");
    EXPECT_EQ(token.expires_in, 3600);
    const auto refused = std::get<cloud::TokenProblem>(
        cloud::parse_token_answer(400, R"({"errorMessage":"Provided API key could not be found."})"));
    // `refused` is set for a 400, where the key itself was turned down. A 503, or a 200 without a
    // token, is a problem with the answer and leaves it false.
    EXPECT_TRUE(refused.refused);
    EXPECT_EQ(refused.text, "the token service refused the API key (HTTP 400: Provided API key could not be found.)");
    EXPECT_FALSE(std::get<cloud::TokenProblem>(cloud::parse_token_answer(503, "")).refused);
    EXPECT_FALSE(std::get<cloud::TokenProblem>(cloud::parse_token_answer(200, R"({"expires_in":3600})")).refused);
    EXPECT_TRUE(std::holds_alternative<cloud::TokenProblem>(cloud::parse_token_answer(200, R"({"access_token":"t"})")));
    // The loopback service compares the body with this exact text, so both sides have to build it
    // alike.
    EXPECT_EQ(cloud::token_request_body("a-b_C9"), "grant_type=urn:ibm:params:oauth:grant-type:apikey&apikey=a-b_C9");
}

TEST_F(CloudSpeech, TheKeyIsExchangedForATokenThatOpensTheStream) {
    // Asks for a token of its own, so together with the call inside `authenticated` the service
    // may issue two. That is why the stream may open with either token-1 or token-2.
    auto early = speech->authenticate(key);
    EXPECT_FALSE(early->can_authenticate()) << "no token before the token service answered";
    ASSERT_TRUE(authenticated(key));
    l.listen(*speech);
    // The blocks are handed over without waiting for the connection, and both still have to arrive
    // after the start message.
    l.block(0.3f);
    l.block(0.3f);
    l.connection->stop_listening();
    ASSERT_TRUE(frames_until(d, [&] { return d.log().contains("speech recognition: connection closed"); }));

    const auto r = received();
    EXPECT_EQ(r.clean_closes, 1);
    EXPECT_EQ(r.token_bodies.at(0), "grant_type=urn:ibm:params:oauth:grant-type:apikey&apikey=" + key);
    ASSERT_EQ(r.authorizations.size(), 1u);
    EXPECT_TRUE(r.authorizations[0] == "Bearer token-1" || r.authorizations[0] == "Bearer token-2") << r.authorizations[0];
    EXPECT_EQ(r.texts, (std::vector<std::string>{cloud::start_message(widget_options(), 22050, 1), R"({"action":"stop"})"}));
    // Each block is four samples of 0.5, and each of those is 0x4000 with the low byte first.
    EXPECT_EQ(r.frames, (std::vector<std::vector<std::uint8_t>>(2, {0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40})));
    EXPECT_TRUE(l.errors.empty());
    EXPECT_TRUE(d.log().contains("speech recognition: connected to the speech service"));
    EXPECT_FALSE(logged_anywhere(d.log(), key));
    // The common prefix covers whichever tokens were issued.
    EXPECT_FALSE(logged_anywhere(d.log(), "token-"));
}

TEST_F(CloudSpeech, ASilentBlockAfterSpeechEndsTheUtteranceAndEveryBlockIsSent) {
    ASSERT_TRUE(authenticated(key));
    l.listen(*speech);
    // The first silent block follows no speech and ends nothing. The fourth follows two loud ones
    // and ends the utterance. The fifth is silent in a new utterance without speech, so it brings
    // no further stop, and the last opens speech that `stop_listening` ends. That makes two
    // starts, two stops and six frames.
    for (const float level : {0.01f, 0.3f, 0.3f, 0.01f, 0.01f, 0.3f}) l.block(level);
    l.connection->stop_listening();
    ASSERT_TRUE(frames_until(d, [&] { return received().clean_closes == 1; }));
    const std::string start = cloud::start_message(widget_options(), 22050, 1), stop = R"({"action":"stop"})";
    EXPECT_EQ(received().texts, (std::vector<std::string>{start, stop, start, stop}));
    EXPECT_EQ(received().frames.size(), 6u);
}

class CloudSpeechSlowStops : public CloudSpeech {
protected:
    CloudSpeechSlowStops() : CloudSpeech(ServiceScript{.hold_stop_answers = true}) {}
};

TEST_F(CloudSpeechSlowStops, BlocksAfterAnUtteranceWaitUntilTheServiceIsDoneWithIt) {
    ASSERT_TRUE(authenticated(key));
    l.listen(*speech);
    // The first two blocks form an utterance that ends in a stop. The other two have to wait in
    // the client until that stop is answered.
    for (const float level : {0.3f, 0.01f, 0.3f, 0.3f}) l.block(level);
    const std::string start = cloud::start_message(widget_options(), 22050, 1), stop = R"({"action":"stop"})";
    ASSERT_TRUE(frames_until(d, [&] { return received().texts.size() == 2; }));
    // Gives the client time to send something it should hold back before the count is checked.
    frames_for(d, 0.2f);
    EXPECT_EQ(received().frames.size(), 2u) << "nothing is sent while the stop is unanswered";

    service.answer_stops();
    ASSERT_TRUE(frames_until(d, [&] { return received().frames.size() == 4; }));
    l.connection->stop_listening();
    ASSERT_TRUE(frames_until(d, [&] { return received().texts.size() == 4; }));
    // The stop from `stop_listening` is held as well, and the client does not close until it has
    // been answered.
    service.answer_stops();
    ASSERT_TRUE(frames_until(d, [&] { return received().clean_closes == 1; }));
    EXPECT_EQ(received().texts, (std::vector<std::string>{start, stop, start, stop}));
    // The service does not list frames that arrive during a held stop but counts them here, so
    // this number is what shows that none came early.
    EXPECT_EQ(received().out_of_turn, 0);
    EXPECT_TRUE(l.errors.empty());
}

TEST(CloudSpeechTls, AServiceWhoseCertificateIsNotTrustedIsNeverSentTheKey) {
    FakeSpeechService service;
    drive::Driver d(options_for(service));
    // Installed without the service's certificate, so the handshake fails on the client's side
    // before the request with the key is written.
    auto speech = engine::real::install_cloud_speech(d.rt());   // the system's authorities only
    auto auth = speech->authenticate(ServiceScript{}.api_key);
    ASSERT_TRUE(frames_until(d, [&] { return !d.errors().empty(); }));
    EXPECT_NE(d.errors().at(0).find("certificate verify failed"), std::string::npos) << d.errors().at(0);
    EXPECT_FALSE(auth->can_authenticate());
    EXPECT_TRUE(service.received().token_bodies.empty());
}

class CloudSpeechShortTokens : public CloudSpeech {
protected:
    // Tokens last one second, which forces a renewal while the test runs.
    CloudSpeechShortTokens() : CloudSpeech(ServiceScript{.expires_in = 1}) {}
};

TEST_F(CloudSpeechShortTokens, ANewTokenComesBeforeTheOldOneExpires) {
    ASSERT_TRUE(authenticated(key));
    // Half a second past the life of the first token, counted from when it was seen.
    const auto past_first_expiry = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    bool held = true;
    // Runs until the time is up and samples the authenticator before each frame, so even a short
    // gap between two tokens clears `held`. The result is not needed, since the wait ends by the
    // clock.
    frames_until(d, [&] {
        held = held && l.auth->can_authenticate();
        return std::chrono::steady_clock::now() > past_first_expiry;
    });
    EXPECT_TRUE(held) << "renewed before the first token expired";
    EXPECT_GE(received().token_bodies.size(), 2u);
    l.listen(*speech);
    l.block(0.3f);
    ASSERT_TRUE(frames_until(d, [&] { return !received().authorizations.empty(); }));
    // 13 is the length of "Bearer token-". The next line rules out the first token, so the stream
    // must have used a renewed one.
    EXPECT_EQ(received().authorizations.back().substr(0, 13), "Bearer token-");
    EXPECT_NE(received().authorizations.back(), "Bearer token-1");
}

TEST_F(CloudSpeech, ARefusedKeyNeverAuthenticatesAndItsStreamGivesAnErrorEvent) {
    const std::string wrong = "wrong-key-0123456789abcdefghijklmnopqrstuvw";
    l.auth = speech->authenticate(wrong);
    const std::string refusal = "the token service refused the API key (HTTP 400: Provided API key could not be found.)";
    ASSERT_TRUE(frames_until(d, [&] { return d.log().contains(refusal); }));
    // A second of further frames gives a repeated request time to show up in the count below.
    frames_for(d, 1.0f);
    EXPECT_FALSE(l.auth->can_authenticate());
    EXPECT_EQ(received().token_bodies.size(), 1u) << "a refused key is not sent again";
    EXPECT_EQ(d.errors(), (std::vector<std::string>{"speech recognition: " + refusal}));

    // The refusal is already known here, so one frame is enough to report it to the stream.
    l.listen(*speech);
    d.run_frames(1);
    EXPECT_EQ(l.errors, (std::vector<std::string>{refusal}));
    EXPECT_FALSE(l.connection->is_listening());
    EXPECT_FALSE(logged_anywhere(d.log(), wrong));
}

TEST_F(CloudSpeech, AnUnreachableTokenServiceGivesAClearError) {
    auto config = std::make_shared<engine::Config>();
    // Nothing is expected to listen on port 1, so the connection is refused at once. The service
    // URL is left alone, because only the token step is reached.
    config->speech_token_url = "https://127.0.0.1:1/token";
    drive::Driver other({.config = config});
    auto s = engine::real::install_cloud_speech(other.rt());
    auto auth = s->authenticate(key);
    ASSERT_TRUE(frames_until(other, [&] { return !other.errors().empty(); }));
    // Only the start is compared, because the rest is the system's own description of the failure.
    EXPECT_TRUE(other.errors().at(0).starts_with("speech recognition: the token service at 127.0.0.1 cannot be reached: "))
        << other.errors().at(0);
    EXPECT_FALSE(auth->can_authenticate());
}

class CloudSpeechDropping : public CloudSpeech {
protected:
    // The first frame brings an interim result and the second cuts the connection, so the test has
    // both a result and a loss to look at.
    CloudSpeechDropping() : CloudSpeech(ServiceScript{.after_frame = {{1, {interim("hello ")}}}, .drop_after_frame = 2}) {}
};

TEST_F(CloudSpeechDropping, ADroppedConnectionGivesAnErrorEvent) {
    ASSERT_TRUE(authenticated(key));
    l.listen(*speech);
    l.block(0.3f);
    l.block(0.3f);
    ASSERT_TRUE(frames_until(d, [&] { return !l.errors.empty(); }));
    EXPECT_TRUE(l.errors[0].starts_with("the connection to the speech service was lost: ")) << l.errors[0];
    EXPECT_EQ(l.heard, (std::vector<std::string>{"interim: hello "}));
    EXPECT_FALSE(l.connection->is_listening());
    // A block after the loss must add neither a second error nor a frame at the service.
    l.block(0.3f);
    frames_for(d, 0.2f);
    EXPECT_EQ(l.errors.size(), 1u);
    EXPECT_EQ(received().frames.size(), 2u);
}

TEST(CloudSpeechBadInput, EachBadMessageEndsTheStreamWithOneErrorEvent) {
    const std::pair<std::string, std::string> cases[] = {
        {"{not json", "the speech service sent a message that is not JSON"},
        {R"({"results":[{"alternatives":[]}]})", "the speech service sent results in a shape it does not use"},
        {R"({"greeting":"hi"})", "the speech service sent a message it does not use"},
        {R"({"error":"No speech detected for 30s."})", "No speech detected for 30s."},
    };
    for (const auto& [message, text] : cases) {
        // The first frame triggers the bad message and right after it a valid final result. If the
        // stream went on after the error, that result would show up in `heard`.
        FakeSpeechService service({.after_frame = {{1, {message, final_result("too late ")}}}});
        drive::Driver d(options_for(service));
        auto speech = engine::real::install_cloud_speech(d.rt(), service.certificate());
        Listener l;
        l.auth = speech->authenticate(ServiceScript{}.api_key);
        ASSERT_TRUE(frames_until(d, [&] { return l.auth->can_authenticate(); }));
        l.listen(*speech);
        l.block(0.3f);
        // The client closes the stream itself after a bad message, and with a close frame, since a
        // cut connection would not be counted here.
        ASSERT_TRUE(frames_until(d, [&] { return service.received().clean_closes == 1; })) << message;
        frames_for(d, 0.1f);
        EXPECT_EQ(l.errors, (std::vector<std::string>{text})) << message;
        EXPECT_TRUE(l.heard.empty()) << "nothing after the bad message counts: " << message;
    }
}

TEST(CloudSpeechBadInput, ARefusedHandshakeIsAnErrorEvent) {
    FakeSpeechService service;
    auto config = std::make_shared<engine::Config>();
    // The extra path makes the handshake ask for a target the service does not know, which it
    // answers with 401. The token URL is still right, so the failure comes from the stream and not
    // from the key.
    config->speech_service_url = service.url() + "/elsewhere";
    config->speech_token_url = service.url() + "/token";
    drive::Driver d({.config = config});
    auto speech = engine::real::install_cloud_speech(d.rt(), service.certificate());
    Listener l;
    l.auth = speech->authenticate(ServiceScript{}.api_key);
    ASSERT_TRUE(frames_until(d, [&] { return l.auth->can_authenticate(); }));
    l.listen(*speech);
    ASSERT_TRUE(frames_until(d, [&] { return !l.errors.empty(); }));
    EXPECT_EQ(l.errors, (std::vector<std::string>{"the speech service refused the connection (HTTP 401)"}));
}

// The microphone widget in a speech room, recognised by the loopback service.
class CloudSpeechWidget : public ::testing::Test {
protected:
    // Final results add up to "good morning thank you for coming ". Interim texts must not be
    // added: the "for" after frame 4 is replaced by the final result of frame 5. The hesitation
    // marker appears only in the interim text of frame 2.
    static ServiceScript script() {
        return {.after_frame = {
                    {1, {interim("good ")}},
                    {2, {interim("good morning %HESITATION ")}},
                    {3, {final_result("good morning ")}},
                    {4, {results({{true, "thank you "}, {false, "for"}})}},
                    {5, {final_result("for coming ")}},
                }};
    }
    // The members are built in the order of their declaration, so the key is in the environment
    // before the driver exists. `s` is copied, since both the key and the service need it.
    explicit CloudSpeechWidget(ServiceScript s = script())
        : key(s.api_key), service(s), d(options_for(service, &speech_test::speech_rooms())) {
        engine::real::install_cloud_speech(d.rt(), service.certificate());
        // Ten seconds at one constant value, 220500 samples, so the bytes of every frame can be
        // predicted whichever part of the recording it holds.
        d.mic().feed_samples(std::vector<float>(22050 * 10, 0.5f), 22050);
        d.load("speech_room");
    }
    speech::MicrophoneWidget& mic() { return *d.get<speech::MicrophoneWidget>("MicWidget"); }

    KeyInEnvironment key;
    FakeSpeechService service;
    drive::Driver d;
};

TEST_F(CloudSpeechWidget, TranscriptFlagAndHesitationsComeOutAsWithTheScriptedRecogniser) {
    std::vector<std::string> flags;
    d.press("StartRecording");
    // The condition also records each change of the flag's text, with "?" for a missing text. That
    // way a "False" that is soon replaced by "True" is still seen.
    ASSERT_TRUE(frames_until(d, [&] {
        const std::string flag = d.text("speech_finish_text").value_or("?");
        if (flags.empty() || flags.back() != flag) flags.push_back(flag);
        return mic().results_box_store == "good morning thank you for coming ";
    }));
    EXPECT_EQ(d.text("ResultsField"), "good morning thank you for coming ");
    EXPECT_EQ(mic().hesitation_counter_store, 1) << "the interim marker counts at the next final result";
    EXPECT_EQ(flags.back(), "True");
    EXPECT_TRUE(std::find(flags.begin(), flags.end(), "False") != flags.end()) << "interim results came first";

    d.press("stop_recording");
    // Lets the capture wind down in game time before the wait for the close begins.
    frames_for(d, 4.0f);
    ASSERT_TRUE(frames_until(d, [&] { return service.received().clean_closes == 1; }));
    frames_for(d, 0.1f);
    EXPECT_EQ(d.text("speech_finish_text"), "False");
    EXPECT_EQ(mic()._recordingRoutine, 0);

    const auto r = service.received();
    EXPECT_EQ(r.texts.front(), cloud::start_message(widget_options(), 22050, 1));
    EXPECT_EQ(r.texts.back(), R"({"action":"stop"})");
    // The full transcript needs five frames. More may have been sent before the button was
    // pressed, so only the minimum is fixed.
    EXPECT_GE(r.frames.size(), 5u);
    for (const auto& frame : r.frames) {
        ASSERT_EQ(frame.size(), 2u * speech_test::block_samples);
        // Low byte first of 0x4000, the rounded value of 0.5.
        EXPECT_EQ(frame[0], 0x00);
        EXPECT_EQ(frame[1], 0x40);
    }
    EXPECT_EQ(d.errors(), std::vector<std::string>{});
    EXPECT_FALSE(logged_anywhere(d.log(), script().api_key));
    EXPECT_FALSE(logged_anywhere(d.log(), "token-"));
    EXPECT_TRUE(d.log().contains("speech recognition: listening")) << "the widget switched status logging on";
}

class CloudSpeechWidgetDropped : public CloudSpeechWidget {
protected:
    // The final result after the first frame is on screen before the second frame cuts the
    // connection, so the test can check that the text survives the loss.
    CloudSpeechWidgetDropped() : CloudSpeechWidget({.after_frame = {{1, {final_result("hello ")}}}, .drop_after_frame = 2}) {}
};

TEST_F(CloudSpeechWidgetDropped, ADroppedConnectionStopsRecognitionWhileTheCaptureGoesOn) {
    d.press("StartRecording");
    ASSERT_TRUE(frames_until(d, [&] { return !d.errors().empty(); }));
    EXPECT_EQ(d.errors().size(), 1u);
    // The prefix "Error! " shows that the message came through the widget, since the stream's own
    // error text has none.
    EXPECT_TRUE(d.errors()[0].starts_with("Error! the connection to the speech service was lost: ")) << d.errors()[0];
    EXPECT_FALSE(mic().Active());
    // Taken after recognition has stopped, so a higher count later can only come from the capture.
    const int blocks = mic().count_l;
    frames_for(d, 1.0f);
    EXPECT_GE(mic().count_l, blocks + 1) << "the capture goes on";
    EXPECT_EQ(d.text("ResultsField"), "hello ");
    // Blocks captured after the loss do not reach the service, which saw just the two frames
    // before the cut.
    EXPECT_EQ(service.received().frames.size(), 2u);
}

}  // namespace
