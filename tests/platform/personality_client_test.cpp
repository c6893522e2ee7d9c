// The hosted personality client against an HTTP server on the loopback interface of this process.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "platform/cloud_personality.h"
#include "drive/driver.h"
#include "tests/loopback_http.h"

namespace {

// Long and distinctive, like the token below, so that finding either one in a log line cannot be
// chance.
constexpr const char* api_key = "k3m-BuLzNuLbQhVfXuVkIxOrYgDpCz2999349113_-az";
constexpr const char* token = "t0ken-secret-value";

// A copy of what one profile request carried, kept so that the test can look at it after the
// handler has returned. The parameters stay a multimap, so a test can tell an absent one from an
// empty one by its count.
struct Seen {
    std::string path;
    std::multimap<std::string, std::string> params;
    std::string content_type, content_language, accept, authorization, body;
};

// Plays both the token endpoint and the profile endpoint, and records what each was sent. The
// handlers run on the HTTP server's threads while the test thread reads, so both lists are touched
// only under the mutex, and the getters return copies.
class PersonalityServer {
public:
    explicit PersonalityServer(int expires_in) {
        // The lifetime is captured by value because the constructor's parameter is gone by the
        // time a request arrives.
        server_.Post("/identity/token", [this, expires_in](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            token_forms_.push_back({req.get_param_value("grant_type"), req.get_param_value("apikey")});
            res.set_content(R"({"access_token":")" + std::string(token) + R"(","token_type":"Bearer","expires_in":)" +
                                std::to_string(expires_in) + "}",
                            "application/json");
        });
        server_.Post("/api/v3/profile", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            // Recorded before the refusal below, so a refused request still shows up in seen().
            seen_.push_back({req.path, req.params, req.get_header_value("Content-Type"),
                             req.get_header_value("Content-Language"), req.get_header_value("Accept"),
                             req.get_header_value("Authorization"), req.body});
            if (req.body == "refuse me") {
                res.status = 400;
                res.set_content(R"({"code":400,"error":"not enough words"})", "application/json");
                return;
            }
            // The answer follows the Accept header, which lets a test tell the CSV request from
            // the JSON one by its body.
            res.set_content(req.get_header_value("Accept") == "text/csv" ? "big5_openness\n0.5\n" : R"({"word_count":3})",
                            req.get_header_value("Accept"));
        });
        server_.start();
    }
    // Members are destroyed in reverse order, so the mutex and the lists would go before server_.
    // Stopping the server here ends its work while they still exist.
    ~PersonalityServer() {
        server_.stop();
    }
    std::string url(std::string_view path) const { return server_.url(path); }
    std::vector<Seen> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    std::vector<std::pair<std::string, std::string>> token_forms() {
        std::lock_guard lock(mutex_);
        return token_forms_;
    }

private:
    test_http::LoopbackHttp server_;
    std::mutex mutex_;
    std::vector<Seen> seen_;
    std::vector<std::pair<std::string, std::string>> token_forms_;
};

// A driver using the real curl web client, with its token address pointed at the given server. The
// usual path is connect(), which waits for a token, and then ask(), which waits for one answer.
// The server has to outlive the client, so tests declare it first.
struct Client {
    explicit Client(PersonalityServer& server)
        : d([&] {
              auto config = std::make_shared<engine::Config>();
              config->speech_token_url = server.url("/identity/token");
              config->web_timeout_seconds = 10;
              host::Options o;
              o.web = host::Web::curl;
              o.config = config;
              return o;
          }()),
          service(d.rt().service<engine::PersonalityService>()),
          service_url(server.url("/api/")) {}

    // Runs frames, with a little wall time between them, until `done` holds (at most 15 s).
    void run_until(const std::function<bool()>& done) {
        // The 15 s are 7500 sleeps of 2 ms; the frames' own time comes on top. Running out of
        // turns is silent, so callers must check the outcome themselves.
        for (int i = 0; i < 7500 && !done(); ++i) {
            d.run_frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Waits for the token before connecting, so tests that use this start their requests with
    // authentication already done.
    std::shared_ptr<engine::PersonalityConnection> connect() {
        auto auth = service.authenticate(api_key);
        run_until([&] { return auth->can_authenticate(); });
        EXPECT_TRUE(auth->can_authenticate());
        return service.connect(auth, std::string(engine::personality_version), service_url);
    }
    // Turns the callback interface into a plain call: the callback stores the answer, and frames
    // run until it is there. A request that never answers comes back as a failed answer with the
    // error "no answer", so tests see a failure rather than a missing value.
    engine::PersonalityAnswer ask(engine::PersonalityConnection& c, const std::string& text, bool csv = false) {
        std::optional<engine::PersonalityAnswer> answer;
        const engine::PersonalityContent content{text};
        auto keep = [&](const engine::PersonalityAnswer& a) { answer = a; };
        if (csv)
            c.profile_as_csv(content, true, keep);
        else
            c.profile(content, keep);
        run_until([&] { return answer.has_value(); });
        return answer.value_or(engine::PersonalityAnswer{false, {}, "no answer"});
    }

    // Must stay the first member: members are initialised in declaration order, and service is a
    // reference obtained from this driver.
    drive::Driver d;
    engine::PersonalityService& service;
    std::string service_url;
};

TEST(PersonalityClient, TheProfileRequestCarriesTheTextWithItsHeadersAndVersion) {
    PersonalityServer server(3600);
    Client client(server);
    client.service.enable_status_logging();
    auto connection = client.connect();
    const auto json = client.ask(*connection, "I speak plainly.");
    const auto csv = client.ask(*connection, "I speak plainly.", true);

    ASSERT_TRUE(json.ok) << json.error;
    EXPECT_EQ(json.body, R"({"word_count":3})");
    ASSERT_TRUE(csv.ok) << csv.error;
    EXPECT_EQ(csv.body, "big5_openness\n0.5\n");
    const auto seen = server.seen();
    // Exactly two requests, the JSON one first; the indexed checks below rely on both the count
    // and the order.
    ASSERT_EQ(seen.size(), 2u);
    for (const Seen& s : seen) {
        // The service address ends in a slash, and the path must still not contain a double one.
        EXPECT_EQ(s.path, "/api/v3/profile");
        EXPECT_EQ(s.params.find("version")->second, "2019-02-18");
        EXPECT_EQ(s.content_type, "text/plain");
        EXPECT_EQ(s.content_language, "en");
        EXPECT_EQ(s.authorization, std::string("Bearer ") + token);
        EXPECT_EQ(s.body, "I speak plainly.");
    }
    EXPECT_EQ(seen[0].accept, "application/json");
    // The plain profile leaves this parameter out altogether, while the CSV one sends the true
    // that ask() passes.
    EXPECT_EQ(seen[0].params.count("consumption_preferences"), 0u);
    EXPECT_EQ(seen[1].accept, "text/csv");
    EXPECT_EQ(seen[1].params.find("consumption_preferences")->second, "true");
    // Neither secret reaches the log, even with status messages on.
    for (const auto& e : client.d.log().entries()) {
        EXPECT_EQ(e.text.find(api_key), std::string::npos) << e.text;
        EXPECT_EQ(e.text.find(token), std::string::npos) << e.text;
    }
}

TEST(PersonalityClient, TheTokenIsFetchedOnceAndReused) {
    PersonalityServer server(3600);
    Client client(server);
    auto first = client.connect();
    client.ask(*first, "one");
    // Authenticates a second time with the same key. The token has to be shared between the two
    // connections, or the server would see a second exchange.
    auto second = client.connect();
    client.ask(*second, "two");
    client.ask(*second, "three", true);
    const auto forms = server.token_forms();
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0].first, "urn:ibm:params:oauth:grant-type:apikey");
    EXPECT_EQ(forms[0].second, api_key);
    EXPECT_EQ(server.seen().size(), 3u);
}

TEST(PersonalityClient, ATokenCloseToExpiryIsExchangedAgain) {
    // The token lives 2 s, and four fifths of that is 1.6 s, so the 1.7 s run below goes past the
    // renewal point before the token has actually expired.
    PersonalityServer server(2);
    Client client(server);
    auto connection = client.connect();
    ASSERT_TRUE(client.ask(*connection, "one").ok);
    EXPECT_EQ(server.token_forms().size(), 1u);
    client.d.run_for(1.7f);   // past four fifths of its life
    ASSERT_TRUE(client.ask(*connection, "two").ok);
    // One more exchange and no more: the first request used the first token and the second request
    // a new one.
    EXPECT_EQ(server.token_forms().size(), 2u);
    EXPECT_EQ(server.seen().size(), 2u);
}

TEST(PersonalityClient, AnHttpErrorReachesTheCallbackAsAFailedAnswer) {
    PersonalityServer server(3600);
    Client client(server);
    auto connection = client.connect();
    const auto answer = client.ask(*connection, "refuse me");
    EXPECT_FALSE(answer.ok);
    // The error is the HTTP status line; the server's own JSON text, "not enough words", is not
    // part of it.
    EXPECT_EQ(answer.error, "HTTP/1.1 400 Bad Request");
}

TEST(PersonalityClient, AFailedTokenExchangeIsLoggedWithoutTheKeyAndFailsTheRequest) {
    struct Case {
        const char* token_path;
        int expires_in;
        std::size_t exchanges_answered;
        const char* logged;
    };
    // The first path has no handler, so the server answers 404 and records no exchange. The second
    // is answered with a token whose lifetime is 0, which counts as one exchange although the
    // client refuses the token.
    const Case cases[] = {
        {"/no/such/token", 3600, 0, "Personality service token request failed: HTTP/1.1 404 Not Found"},
        // A token without a lifetime is not taken, rather than asked for again at every frame.
        {"/identity/token", 0, 1, "Personality service token request failed: the token answer holds no lifetime"},
    };
    for (const Case& c : cases) {
        PersonalityServer server(c.expires_in);
        auto config = std::make_shared<engine::Config>();
        config->speech_token_url = server.url(c.token_path);
        host::Options o;
        o.web = host::Web::curl;
        o.config = config;
        // Set up by hand because the token path varies and Client::connect() expects
        // authentication to succeed.
        drive::Driver d(o);
        auto& service = d.rt().service<engine::PersonalityService>();
        auto auth = service.authenticate(api_key);
        auto connection = service.connect(auth, std::string(engine::personality_version), server.url("/api"));
        std::optional<engine::PersonalityAnswer> answer;
        // Sent without waiting for a token, so the request is still pending when the exchange
        // fails and must be failed with it instead of waiting forever.
        connection->profile({"text"}, [&](const engine::PersonalityAnswer& a) { answer = a; });
        for (int i = 0; i < 7500 && !answer; ++i) {
            d.run_frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asking whether it can authenticate now starts no new exchange.
        for (int i = 0; i < 20; ++i) {
            EXPECT_FALSE(auth->can_authenticate()) << c.logged;
            d.run_frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(answer.has_value()) << c.logged;
        EXPECT_FALSE(answer->ok) << c.logged;
        EXPECT_TRUE(d.log().contains(c.logged)) << c.logged;
        EXPECT_FALSE(d.log().contains(api_key));
        // Without a token the profile request must never reach the server.
        EXPECT_TRUE(server.seen().empty()) << c.logged;
        // Taken after the extra frames above, so a repeated exchange would show as a higher count.
        EXPECT_EQ(server.token_forms().size(), c.exchanges_answered) << c.logged;
    }
}

}  // namespace
