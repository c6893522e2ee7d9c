#include "platform/real/cloud_speech.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <optional>
#include <variant>

#include "platform/config.h"
#include "platform/real/cloud_speech_network.h"
#include "platform/runtime/speech_stream.h"
#include "platform/scene.h"

namespace engine::real {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A new token is fetched once this share of the old one's lifetime has passed.
constexpr double refresh_share = 0.9;
// A token request that failed for a reason other than a refused key is sent again after this.
constexpr auto token_retry = 10s;
// How long a stopped stream waits for the service to finish its results before it closes.
constexpr auto close_grace = 10s;

template <class... F>
struct overloaded : F... {
    using F::operator()...;
};
template <class... F>
overloaded(F...) -> overloaded<F...>;

using ErrorSink = std::function<void(const std::string&)>;

// Holds the bearer token for one API key. It lives on the main loop: the network thread's answer
// comes back through the service's inbox.
class CloudAuthenticator : public SpeechAuthenticator, public std::enable_shared_from_this<CloudAuthenticator> {
public:
    CloudAuthenticator(std::shared_ptr<cloud::Network> network, std::chrono::milliseconds timeout,
                       std::shared_ptr<MainLoopInbox> inbox, std::string token_url, std::string api_key,
                       ErrorSink log_error)
        : network_(std::move(network)), timeout_(timeout), inbox_(std::move(inbox)), token_url_(std::move(token_url)),
          api_key_(std::move(api_key)), log_error_(std::move(log_error)) {
        if (api_key_.empty()) problem_ = "no API key is configured";
    }

    bool can_authenticate() const override { return token_ && Clock::now() < expires_at_; }
    std::optional<std::string> token() const { return can_authenticate() ? token_ : std::nullopt; }
    // Why there is no token, when there is none.
    std::string problem() const { return problem_.empty() ? "no token from the token service yet" : problem_; }

    // Fetches a token when none is held, when the held one is due for renewal, or when a failed
    // request is due again.
    void tick() {
        if (fetching_ || refused_ || api_key_.empty() || Clock::now() < next_fetch_) return;
        const auto endpoint = cloud::parse_endpoint(token_url_);
        if (const auto* text = std::get_if<std::string>(&endpoint)) {
            settle({"the token endpoint " + *text, true});
            return;
        }
        fetching_ = true;
        network_->post_form(std::get<cloud::Endpoint>(endpoint), cloud::token_request_body(api_key_), timeout_,
                            [inbox = inbox_, self = weak_from_this()](cloud::HttpReply reply) {
                                inbox->post([self, reply = std::move(reply)] {
                                    if (const auto a = self.lock()) a->take(reply);
                                });
                            });
    }

private:
    void take(const cloud::HttpReply& reply) {
        fetching_ = false;
        if (!reply.error.empty()) {
            settle({reply.error, false});
            return;
        }
        const auto answer = cloud::parse_token_answer(reply.status, reply.body);
        if (const auto* problem = std::get_if<cloud::TokenProblem>(&answer)) {
            settle(*problem);
            return;
        }
        const auto& token = std::get<cloud::Token>(answer);
        const auto now = Clock::now();
        const std::chrono::duration<double> lifetime(token.expires_in);
        token_ = token.access_token;
        expires_at_ = now + std::chrono::duration_cast<Clock::duration>(lifetime);
        next_fetch_ = now + std::chrono::duration_cast<Clock::duration>(lifetime * refresh_share);
        problem_.clear();
    }

    // A held token stays usable until it expires, whatever went wrong with its renewal.
    void settle(const cloud::TokenProblem& problem) {
        if (problem.text != problem_) log_error_(problem.text);
        problem_ = problem.text;
        refused_ = problem.refused;
        next_fetch_ = Clock::now() + token_retry;
    }

    std::shared_ptr<cloud::Network> network_;
    std::chrono::milliseconds timeout_;
    std::shared_ptr<MainLoopInbox> inbox_;
    std::string token_url_;
    std::string api_key_;
    ErrorSink log_error_;
    std::optional<std::string> token_;
    Clock::time_point expires_at_{};
    Clock::time_point next_fetch_{};
    bool fetching_ = false;
    bool refused_ = false;
    std::string problem_;
};

// One stream is one WebSocket. An utterance is one recognition request on it: a start message,
// its blocks, a stop message. Every block is sent; a block below the silence threshold after
// speech ends the utterance. The next request starts only once the service has answered the
// stop, so blocks that come meanwhile wait for it.
class CloudConnection : public StreamingConnection {
public:
    CloudConnection(std::shared_ptr<cloud::Network> network, std::chrono::milliseconds timeout,
                    std::shared_ptr<CloudAuthenticator> auth, std::string service_url, StatusSink status)
        : StreamingConnection(std::move(status)), network_(std::move(network)), timeout_(timeout),
          auth_(std::move(auth)) {
        set_service_url(std::move(service_url));
    }
    ~CloudConnection() override { close_socket(0ms); }

private:
    enum class Request { none, open, stopping };

    void stream_started() override {
        close_socket(0ms);
        socket_.reset();
        ++stream_;
        request_ = Request::none;
        voiced_ = ended_ = failed_ = false;
        listening_owed_ = 0;
        waiting_.clear();
        const auto token = auth_->token();
        if (!token) {
            problem(auth_->problem());
            return;
        }
        std::string url = service_url();
        while (url.ends_with('/')) url.pop_back();
        const auto endpoint = cloud::parse_endpoint(url + "/v1/recognize");
        if (const auto* text = std::get_if<std::string>(&endpoint)) {
            problem("the speech service address " + *text);
            return;
        }
        socket_ = network_->open_socket(std::get<cloud::Endpoint>(endpoint), *token, events_for(stream_), timeout_);
    }

    void recognise(const AudioBlock& block) override {
        if (!socket_) return;
        waiting_.push_back(block);
        send_waiting();
    }

    void stream_ended() override {
        if (!socket_) return;
        ended_ = true;
        send_waiting();
        // The service normally answers the last stop well within this; it is not waited for longer.
        close_socket(request_ == Request::none ? 0ms : std::chrono::milliseconds(close_grace));
    }

    // Sends the blocks that wait while no stop is unanswered; a stream that has ended stops its
    // last request once they are all sent.
    void send_waiting() {
        while (request_ != Request::stopping && !waiting_.empty()) {
            send(waiting_.front());
            waiting_.pop_front();
        }
        if (ended_ && request_ == Request::open) end_request();
    }

    void send(const AudioBlock& block) {
        const AudioClip& clip = *block.clip;
        if (request_ == Request::none) {
            socket_->send_text(cloud::start_message(options(), clip.frequency(), clip.channels()));
            request_ = Request::open;
            voiced_ = false;
            listening_owed_ = 2;   // once ready for the audio, once done with it
        }
        socket_->send_binary(cloud::pcm16le(clip));
        const bool silent = options().detect_silence && block.max_level < options().silence_threshold;
        if (!silent) voiced_ = true;
        else if (voiced_) end_request();
    }

    void end_request() {
        socket_->send_text(cloud::stop_message());
        request_ = Request::stopping;
    }

    // The service is done with a request once it has said "listening" after its stop.
    void listening() {
        if (--listening_owed_ > 0 || request_ != Request::stopping) return;
        request_ = Request::none;
        send_waiting();
        if (ended_ && request_ == Request::none) close_socket(0ms);
    }

    // The socket's events, brought to the main loop; those of an earlier stream are dropped.
    cloud::SocketEvents events_for(int stream) {
        const MainLoopPoster post = main_loop_poster();
        return {
            .opened = [post, this, stream] {
                post([this, stream] {
                    if (stream == stream_) status("speech recognition: connected to the speech service");
                });
            },
            .message = [post, this, stream](std::string text, bool binary) {
                post([this, stream, text = std::move(text), binary] {
                    if (stream == stream_) take(text, binary);
                });
            },
            .closed = [post, this, stream](std::string problem_text) {
                post([this, stream, problem_text = std::move(problem_text)] {
                    if (stream == stream_) closed(problem_text);
                });
            },
        };
    }

    void take(const std::string& text, bool binary) {
        if (failed_) return;
        if (binary) {
            problem("the speech service sent binary data it does not use");
            return;
        }
        std::visit(overloaded{
                       [&](cloud::Listening) { listening(); },
                       [&](SpeechRecognitionEvent&& event) { report(std::move(event)); },
                       [&](cloud::ServiceError&& error) { problem(std::move(error.text)); },
                   },
                   cloud::parse_service_message(text));
    }

    void closed(const std::string& problem_text) {
        if (problem_text.empty() || failed_) status("speech recognition: connection closed");
        else problem(problem_text);
    }

    // An error event; the stream is over.
    void problem(std::string text) {
        failed_ = true;
        waiting_.clear();
        fail(std::move(text));
        close_socket(0ms);
    }

    void close_socket(std::chrono::milliseconds delay) {
        if (socket_) socket_->close_after(delay);
    }

    // Declared before the socket, so that the socket goes while the network thread still runs.
    std::shared_ptr<cloud::Network> network_;
    std::chrono::milliseconds timeout_;
    std::shared_ptr<CloudAuthenticator> auth_;
    std::shared_ptr<cloud::Socket> socket_;
    int stream_ = 0;
    Request request_ = Request::none;
    bool voiced_ = false;    // the open request has had a block at or above the threshold
    bool ended_ = false;     // listening stopped; the socket closes once the service is done
    bool failed_ = false;
    int listening_owed_ = 0; // "listening" states the service still owes for the open request
    std::deque<AudioBlock> waiting_;   // blocks held while a stop is unanswered
};

class CloudSpeech : public SpeechService {
public:
    CloudSpeech(Runtime& rt, std::string extra_authorities_pem)
        : rt_(rt), token_url_(rt.config().speech_token_url), service_url_(rt.config().speech_service_url),
          extra_authorities_pem_(std::move(extra_authorities_pem)),
          timeout_(std::llround(std::clamp(rt.config().web_timeout_seconds, 0.001f, 86400.0f) * 1000)) {}

    bool needs_api_key() const override { return true; }

    std::shared_ptr<SpeechAuthenticator> authenticate(std::string api_key) override {
        auto a = std::make_shared<CloudAuthenticator>(network(), timeout_, inbox_, token_url_, std::move(api_key),
                                                      [this](const std::string& text) {
                                                          rt_.log().error("speech recognition: " + text);
                                                      });
        authenticators_.push_back(a);
        a->tick();
        return a;
    }

    std::shared_ptr<SpeechConnection> connect(std::shared_ptr<SpeechAuthenticator> auth) override {
        auto cloud_auth = std::dynamic_pointer_cast<CloudAuthenticator>(auth);
        if (!cloud_auth) return nullptr;
        auto c = std::make_shared<CloudConnection>(network(), timeout_, std::move(cloud_auth), service_url_,
                                                   [this](const std::string& text) {
                                                       if (status_logging_) rt_.log().info(text);
                                                   });
        pump_.add(c);
        return c;
    }

    void enable_status_logging() override { status_logging_ = true; }

    void pump() {
        for (auto& fn : inbox_->take()) fn();
        std::erase_if(authenticators_, [](const auto& w) { return w.expired(); });
        for (const auto& w : authenticators_)
            if (const auto a = w.lock()) a->tick();
        pump_.pump();
    }

private:
    // The runtime's network thread, shared with the room client, starts with the first
    // authenticator.
    std::shared_ptr<cloud::Network> network() {
        if (!network_) {
            network_ = cloud::network_of(rt_);
            network_->trust(extra_authorities_pem_);
        }
        return network_;
    }

    Runtime& rt_;
    std::string token_url_;
    std::string service_url_;
    std::string extra_authorities_pem_;
    std::chrono::milliseconds timeout_;
    std::shared_ptr<cloud::Network> network_;
    std::shared_ptr<MainLoopInbox> inbox_ = std::make_shared<MainLoopInbox>();
    std::vector<std::weak_ptr<CloudAuthenticator>> authenticators_;
    ConnectionPump pump_;
    bool status_logging_ = false;
};

}  // namespace

std::shared_ptr<SpeechService> install_cloud_speech(Runtime& rt, std::string extra_authorities_pem) {
    auto s = std::make_shared<CloudSpeech>(rt, std::move(extra_authorities_pem));
    rt.provide<SpeechService>(s);
    CloudSpeech* raw = s.get();
    rt.add_pump([raw] { raw->pump(); });
    return s;
}

}  // namespace engine::real
