/*
 * Exchanges an API key for a bearer token and sends profile requests with it. CloudPersonality
 * keeps one TokenSource per key; authenticate() wraps it in an Authenticator, and connect() takes
 * it out again for a Connection, so all of them share one token. A Connection passes its request
 * as a callback to with_token(), which runs it at once when the token is usable and otherwise
 * queues it until the exchange ends. Answers and token errors both reach the caller through the
 * PersonalityCallback.
 */
#include "platform/real/personality_client.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/config.h"
#include "platform/json.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/web.h"

namespace engine::real {

// A token is given up a minute before it expires (a fifth of its life for a short-lived one), so
// that no request goes out with one that lapses on the way.
double refresh_after(double expires_in) { return expires_in - std::min(60.0, expires_in * 0.2); }
constexpr std::string_view token_grant_type = "urn:ibm:params:oauth:grant-type:apikey";

// Holds the token of one key and runs one exchange at a time; requests that arrive meanwhile wait
// for the same answer.
class TokenSource {
public:
    // Called with the token, or with null and the reason when none could be had.
    using Use = std::function<void(const std::string* token, const std::string& error)>;

    TokenSource(Runtime& rt, std::string token_url, std::string api_key)
        : rt_(rt), token_url_(std::move(token_url)), api_key_(std::move(api_key)) {}

    bool usable() const { return !token_.empty() && rt_.time().exact_time < refresh_at_; }

    // A new authenticator may try again after an exchange that failed.
    void allow_retry() { failed_ = false; }

    // Starts an exchange when the token is missing or about to expire and no exchange runs.
    void ensure() {
        // After a failure this does nothing until allow_retry(). can_authenticate() comes here at
        // each call, and would otherwise repeat a refused exchange over and over.
        if (!usable() && !fetching_ && !failed_) fetch();
    }

    // Unlike ensure(), this tries again after a failure, since a request is waiting for the token.
    // `use` may run before this returns, and the token pointer it gets is meant for the length of
    // that call.
    void with_token(Use use) {
        if (usable()) {
            use(&token_, {});
            return;
        }
        // Queued before the exchange starts, so that received() finds it however soon the answer
        // comes.
        waiting_.push_back(std::move(use));
        if (!fetching_) fetch();
    }

private:
    void fetch() {
        fetching_ = true;
        web::Request r = rt_.service<web::Client>().post(
            token_url_, web::Form{{"grant_type", std::string(token_grant_type)}, {"apikey", api_key_}});
        // The callback holds a plain `this`, so the source has to outlive the exchange; the
        // client's tokens_ map keeps it as long as the client lives.
        r.then([this, r] { received(r); });
    }

    void received(const web::Request& r) {
        // Cleared before the waiting callbacks run, so that one of them can start a new exchange.
        fetching_ = false;
        std::string error;
        if (r.failed()) {
            error = r.error();
        } else {
            const Json answer = Json::parse(r.text(), rt_.log());
            token_ = answer["access_token"].as_string();
            const double expires_in = answer["expires_in"].as_double();
            // Counted from the arrival of the answer. At time 100, a lifetime of 3600 gives 100 +
            // 3540 = 3640; a lifetime of 100 gives 180, since a fifth of it is less than a minute.
            refresh_at_ = rt_.time().exact_time + refresh_after(expires_in);
            if (token_.empty())
                error = "the token answer holds no access token";
            // A token with no lifetime would be fetched again at every look, never used.
            else if (!(expires_in > 0))
                error = "the token answer holds no lifetime";
        }
        failed_ = !error.empty();
        if (failed_) {
            // Also drops a token that came without a lifetime, so usable() cannot accept it.
            token_.clear();
            rt_.log().error("Personality service token request failed: " + error);
        }
        // The list is taken out first because a callback may call with_token() again and add to
        // waiting_, which would upset a loop running over it.
        auto waiting = std::move(waiting_);
        waiting_.clear();
        for (auto& use : waiting) use(failed_ ? nullptr : &token_, error);
    }

    Runtime& rt_;
    std::string token_url_;
    std::string api_key_;
    std::string token_;
    double refresh_at_ = 0;
    bool fetching_ = false;
    bool failed_ = false;
    std::vector<Use> waiting_;
};

namespace {

class Authenticator : public PersonalityAuthenticator {
public:
    // The exchange starts here, so the token may be ready by the time a request needs it.
    explicit Authenticator(std::shared_ptr<TokenSource> source) : source_(std::move(source)) { source_->ensure(); }
    bool can_authenticate() const override {
        // More than a query: asking regularly is also what renews a token about to expire.
        source_->ensure();
        return source_->usable();
    }
    const std::shared_ptr<TokenSource>& source() const { return source_; }

private:
    std::shared_ptr<TokenSource> source_;
};

// Lets the service address be given with or without slashes at its end: "host/api//" and
// "host/api" lead to the same profile address.
std::string without_trailing_slash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

PersonalityAnswer answer_of(const web::Request& r) {
    // The text of a failed reply is passed on too, beside the error.
    if (r.failed()) return {false, r.text(), r.error()};
    return {true, r.text(), {}};
}

class Connection : public PersonalityConnection {
public:
    Connection(Runtime& rt, std::shared_ptr<TokenSource> source, std::string version, std::string service_url,
               std::shared_ptr<const bool> status_logging)
        : rt_(rt),
          source_(std::move(source)),
          profile_url_(without_trailing_slash(std::move(service_url)) + "/v3/profile?version=" + version),
          status_logging_(std::move(status_logging)) {}

    void profile(const PersonalityContent& content, PersonalityCallback on_answer) override {
        send(content, "application/json", profile_url_, std::move(on_answer));
    }

    void profile_as_csv(const PersonalityContent& content, bool consumption_preferences,
                        PersonalityCallback on_answer) override {
        // The option can be joined with '&' because profile_url_ already carries its "?version="
        // query.
        send(content, "text/csv", profile_url_ + (consumption_preferences ? "&consumption_preferences=true" : ""),
             std::move(on_answer));
    }

private:
    void send(const PersonalityContent& content, std::string accept, std::string url, PersonalityCallback on_answer) {
        Runtime* rt = &rt_;
        // Read now, so switching logging on while the request waits for a token does not affect
        // it.
        const bool logging = *status_logging_;
        // The callback may run long after this returns. It captures the runtime pointer and its
        // own copies, not `this`, so the Connection may be gone by then.
        source_->with_token([rt, logging, content, accept = std::move(accept), url = std::move(url),
                             on_answer = std::move(on_answer)](const std::string* token, const std::string& error) {
            if (!token) {
                on_answer({false, {}, error});
                return;
            }
            if (logging) rt->log().info("Personality profile request: " + url + " (" + accept + ")");
            web::Request r = rt->service<web::Client>().post_body(
                url, content.content_type, content.text,
                {{"Content-Language", content.language}, {"Accept", accept}, {"Authorization", "Bearer " + *token}});
            r.then([r, on_answer] { on_answer(answer_of(r)); });
        });
    }

    Runtime& rt_;
    std::shared_ptr<TokenSource> source_;
    std::string profile_url_;
    // Shared with the client, so enable_status_logging() also reaches connections made earlier,
    // from their next request on.
    std::shared_ptr<const bool> status_logging_;
};

}  // namespace

CloudPersonality::CloudPersonality(Runtime& rt, std::string token_url) : rt_(rt), token_url_(std::move(token_url)) {}

std::shared_ptr<PersonalityAuthenticator> CloudPersonality::authenticate(std::string api_key) {
    // A new key gets a null entry here, filled on the next line; a known key gives back its source
    // with any token it holds.
    auto& source = tokens_[api_key];
    if (!source) source = std::make_shared<TokenSource>(rt_, token_url_, api_key);
    // Has to come before the Authenticator is made: its constructor calls ensure(), which does
    // nothing while the failure flag is set.
    source->allow_retry();
    return std::make_shared<Authenticator>(source);
}

std::shared_ptr<PersonalityConnection> CloudPersonality::connect(std::shared_ptr<PersonalityAuthenticator> auth,
                                                                 std::string version, std::string service_url) {
    auto* made_here = dynamic_cast<Authenticator*>(auth.get());
    // A null authenticator ends here too, as the cast of null gives null.
    if (!made_here) throw std::invalid_argument("the authenticator was not made by this personality client");
    return std::make_shared<Connection>(rt_, made_here->source(), std::move(version), std::move(service_url),
                                        status_logging_);
}

std::shared_ptr<CloudPersonality> install_cloud_personality(Runtime& rt) {
    auto service = std::make_shared<CloudPersonality>(rt, rt.config().speech_token_url);
    rt.provide<PersonalityService>(service);
    return service;
}

}  // namespace engine::real
