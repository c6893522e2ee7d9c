// Network faults on the loopback interface for the web layer and the cloud recogniser: a reset
// part-way through the reply, a stall past the timeout, a reply dripping one byte a second and a
// TLS handshake that never finishes each end in the failure path within a bound of the
// configured timeout, with a log line and nothing stored.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "app/resources/download_notes.h"
#include "platform/files.h"
#include "platform/real/cloud_speech.h"
#include "tests/app/resources/resource_fixture.h"
#include "tests/faults/faulty_peer.h"
#include "tests/platform/cloud_speech_server.h"

namespace {

using faults::Fault;
using faults::FaultyPeer;
using Clock = std::chrono::steady_clock;

// Long enough that a drip of one byte a second keeps a transfer above one byte a second in
// every window of it.
constexpr float timeout_seconds = 3;
// Every fault must have ended by then: a few timeouts, never the length of the reply.
constexpr auto bound = std::chrono::seconds(12);

host::Options real_network(const std::function<void(engine::Config&)>& configure) {
    auto config = std::make_shared<engine::Config>();
    config->web_timeout_seconds = timeout_seconds;
    configure(*config);
    host::Options o;
    o.web = host::Web::curl;
    o.config = config;
    return o;
}

// Runs frames, with a little wall time between them, until `done` holds or the bound has passed;
// the time it took.
Clock::duration frames_until(drive::Driver& d, const std::function<bool()>& done) {
    const auto start = Clock::now();
    while (!done() && Clock::now() - start < bound + std::chrono::seconds(2)) {
        d.run_frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return Clock::now() - start;
}

std::vector<std::string> warnings(const engine::Log& log) {
    std::vector<std::string> out;
    for (const auto& e : log.entries())
        if (e.level != engine::LogLevel::info) out.push_back(e.text);
    return out;
}

struct Case {
    Fault fault;
    const char* scheme;
};

const Case web_cases[] = {
    {Fault::reset_mid_reply, "http"},
    {Fault::stall, "http"},
    {Fault::drip, "http"},
    {Fault::silent, "https"},
};

TEST(SlowNetworkFaults, TheNotesDownloadFailsInBoundedTimeAndStoresNothing) {
    for (const Case& c : web_cases) {
        SCOPED_TRACE(std::string(faults::name_of(c.fault)) + " over " + c.scheme);
        FaultyPeer peer(c.fault);
        drive::Driver d(real_network([&](engine::Config& config) { config.learning_platform_host = peer.url(c.scheme, ""); }));
        resources_test::store_identity(d);
        engine::Object& sign = d.rt().create("success_notes_download");
        d.load_fixture<resources::download_notes>("notes", [&](resources::download_notes& n) { n.success_notes_download = sign; });
        const auto took = frames_until(d, [&] { return !warnings(d.log()).empty(); });
        EXPECT_LT(took, bound);
        ASSERT_EQ(warnings(d.log()).size(), 1u);
        EXPECT_FALSE(warnings(d.log())[0].empty());
        EXPECT_EQ(peer.connections(), 1);
        EXPECT_FALSE(std::filesystem::exists(d.data_folder() / engine::notes_file_name));
        EXPECT_EQ(resources_test::names_in(d.data_folder()), std::vector<std::string>{"settings.json"});
    }
}

// The token exchange of the cloud recogniser: no token comes, the reason is logged once, and
// the key it was asked to exchange appears nowhere in the log.
void expect_no_token(drive::Driver& d, const std::string& certificate) {
    const std::string key = cloud_test::ServiceScript{}.api_key;
    auto speech = engine::real::install_cloud_speech(d.rt(), certificate);
    const auto auth = speech->authenticate(key);
    const auto took = frames_until(d, [&] { return !d.errors().empty(); });
    EXPECT_LT(took, bound);
    ASSERT_EQ(d.errors().size(), 1u);
    EXPECT_NE(d.errors()[0].find("speech recognition: the token service"), std::string::npos) << d.errors()[0];
    EXPECT_FALSE(auth->can_authenticate());
    for (const auto& e : d.log().entries()) EXPECT_EQ(e.text.find(key), std::string::npos) << e.text;
}

host::Options cloud_at(const std::string& service_url) {
    return real_network([&](engine::Config& config) {
        config.speech_service_url = service_url;
        config.speech_token_url = service_url + "/token";
    });
}

TEST(SlowNetworkFaults, ATokenAnswerThatBreaksOffStallsOrDripsGivesNoToken) {
    for (const auto fault : {cloud_test::TokenFault::reset_mid_reply, cloud_test::TokenFault::stall, cloud_test::TokenFault::drip}) {
        SCOPED_TRACE(static_cast<int>(fault));
        cloud_test::FakeSpeechService service({.token_fault = fault});
        drive::Driver d(cloud_at(service.url()));
        expect_no_token(d, service.certificate());
        EXPECT_EQ(service.received().token_bodies.size(), 1u);
    }
}

TEST(SlowNetworkFaults, ATlsHandshakeThatNeverFinishesGivesNoToken) {
    FaultyPeer peer(Fault::silent);
    drive::Driver d(cloud_at(peer.url("https", "")));
    expect_no_token(d, cloud_test::FakeSpeechService().certificate());
    EXPECT_EQ(peer.connections(), 1);
}

}  // namespace
