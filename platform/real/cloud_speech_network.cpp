/*
 * Runs HTTP requests and WebSocket sessions as coroutines on one io_context, served by the single
 * thread that `Impl` owns. Requests and socket calls spawn a coroutine or post a handler there, so
 * session state is touched on that thread alone and has no lock. A request passes through
 * `connect` and `exchange` and hands an `HttpReply` to the caller's function. A session connects,
 * upgrades and reads until an error ends it, while `write_next` sends the queued frames one by
 * one. TLS and plain connections share this code and differ by stream type.
 */
#include "platform/real/cloud_speech_network.h"

#include "platform/runtime/runtime.h"

#include <utility>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <thread>
#include <type_traits>

namespace engine::real::cloud {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using asio::use_awaitable;
using tcp = asio::ip::tcp;

// The room service's sockets connect within this; the speech service's within its configured time.
constexpr auto plain_connect_timeout = std::chrono::seconds(30);
// The largest token answer body, 65536 bytes. `exchange` gives it to the parser, which fails the
// read once a body exceeds it.
constexpr std::size_t token_answer_limit = 64 * 1024;
constexpr std::size_t json_answer_limit = 64 * 1024;

using Stream = beast::ssl_stream<beast::tcp_stream>;

// The Host header: the port only when it is not the scheme's own.
std::string host_header(const Endpoint& to) {
    // A host with a colon is an IPv6 literal; without brackets its colons would be read as the
    // start of the port. Host "speech" with port 8443 gives "speech:8443", with port 443 just
    // "speech".
    const std::string host = to.host.find(':') != std::string::npos ? "[" + to.host + "]" : to.host;
    return to.port == "443" ? host : host + ":" + to.port;
}

// Resolves, connects and checks the server's certificate: it must lead to a trusted authority
// and name the host. What follows on the stream shares the time limit.
asio::awaitable<void> connect(Stream& stream, const Endpoint& to, std::chrono::milliseconds timeout) {
    tcp::resolver resolver(co_await asio::this_coro::executor);
    const auto addresses = co_await resolver.async_resolve(to.host, to.port, use_awaitable);
    auto& tcp_layer = beast::get_lowest_layer(stream);
    // The limit is a fixed point in time, not renewed by later operations: with 10 s given and the
    // connection made after 3, the handshake and what follows have 7 s left.
    tcp_layer.expires_after(timeout);
    co_await tcp_layer.async_connect(addresses, use_awaitable);
    // The name must be set before the handshake, because it travels in the client's first message
    // and lets a server with several names pick the matching certificate.
    if (!SSL_set_tlsext_host_name(stream.native_handle(), to.host.c_str()))
        throw boost::system::system_error(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category());
    // A trusted chain alone would admit a valid certificate issued for some other host; this
    // callback also demands the name that was asked for. It has to be installed before the
    // handshake that runs it.
    stream.set_verify_callback(ssl::host_name_verification(to.host));
    co_await stream.async_handshake(ssl::stream_base::client, use_awaitable);
}

// Sends the request and reads an answer of at most `limit` bytes into `reply`.
template <class S>
asio::awaitable<void> exchange(S& stream, http::request<http::string_body>& request, std::size_t limit,
                               HttpReply& reply) {
    // Stream, request and reply are references, so the calling coroutine must keep them in its
    // frame until this one ends, which awaiting it directly ensures.
    co_await http::async_write(stream, request, use_awaitable);
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    parser.body_limit(limit);
    co_await http::async_read(stream, buffer, parser, use_awaitable);
    // The reply is filled only after the whole answer has been read; a read that fails or runs
    // over the limit throws first and leaves status 0 and an empty body.
    reply.status = static_cast<int>(parser.get().result_int());
    reply.body = parser.get().body();
    // The answer is already copied out, so an error here, such as a peer that closed first, must
    // not turn a finished request into a failed one.
    beast::error_code ignored;
    beast::get_lowest_layer(stream).socket().shutdown(tcp::socket::shutdown_both, ignored);
}

// Plain TCP: the room service on loopback or the meeting's own network.
asio::awaitable<void> connect(beast::tcp_stream& stream, const Endpoint& to, std::chrono::milliseconds timeout) {
    tcp::resolver resolver(co_await asio::this_coro::executor);
    const auto addresses = co_await resolver.async_resolve(to.host, to.port, use_awaitable);
    stream.expires_after(timeout);
    co_await stream.async_connect(addresses, use_awaitable);
}

// The Host header of plain HTTP: the port unless it is 80.
std::string plain_host_header(const Endpoint& to) {
    const std::string host = to.host.find(':') != std::string::npos ? "[" + to.host + "]" : to.host;
    return to.port == "80" ? host : host + ":" + to.port;
}

// `to` and `body` are taken by value because the coroutine goes on after the call that spawned it
// has returned; references to the caller's arguments would dangle.
asio::awaitable<HttpReply> json_request(asio::io_context& ioc, Endpoint to, http::verb verb, std::string body,
                                        std::size_t answer_limit, std::chrono::milliseconds timeout) {
    HttpReply reply;
    try {
        beast::tcp_stream stream(ioc);
        co_await connect(stream, to, timeout);
        // Starts the limit afresh, so the exchange does not have to make do with what connecting
        // left over.
        stream.expires_after(timeout);
        http::request<http::string_body> request{verb, to.target, 11};
        request.set(http::field::host, plain_host_header(to));
        request.set(http::field::accept, "application/json");
        if (verb == http::verb::post) {
            request.set(http::field::content_type, "application/json");
            request.body() = std::move(body);
            // Sets Content-Length from the body, so it must come after the body is assigned.
            request.prepare_payload();
        }
        co_await exchange(stream, request, answer_limit, reply);
    } catch (const boost::system::system_error& e) {
        reply.error = to.host + ":" + to.port + " cannot be reached: " + e.code().message();
    } catch (const std::exception& e) {
        reply.error = to.host + ":" + to.port + " sent an answer that cannot be read: " + e.what();
    }
    // An HTTP failure status is still an answer: a 404 comes back with `status` 404 and an empty
    // `error`, and the caller has to check both.
    co_return reply;
}

// Works like `json_request` but over TLS, and sets no second limit: the one started in `connect`
// keeps running through the exchange. The TLS context is held by reference and must outlive the
// request.
asio::awaitable<HttpReply> form_request(asio::io_context& ioc, ssl::context& tls, Endpoint to, std::string body,
                                        std::chrono::milliseconds timeout) {
    HttpReply reply;
    try {
        Stream stream(ioc, tls);
        co_await connect(stream, to, timeout);
        http::request<http::string_body> request{http::verb::post, to.target, 11};
        request.set(http::field::host, host_header(to));
        request.set(http::field::content_type, "application/x-www-form-urlencoded");
        request.set(http::field::accept, "application/json");
        request.body() = std::move(body);
        request.prepare_payload();
        co_await exchange(stream, request, token_answer_limit, reply);
    } catch (const boost::system::system_error& e) {
        reply.error = "the token service at " + to.host + " cannot be reached: " + e.code().message();
    } catch (const std::exception& e) {
        reply.error = "the token service at " + to.host + " sent an answer that cannot be read: " + e.what();
    }
    co_return reply;
}

// One WebSocket connection from connect to close. `run` owns the reading side and the end of the
// session; the public methods may be called from other threads because they post their work to the
// stream's executor.
template <class Stream>
class WebSocketSession final : public Socket, public std::enable_shared_from_this<WebSocketSession<Stream>> {
public:
    // Over TLS.
    WebSocketSession(asio::io_context& ioc, ssl::context& tls, Endpoint to, std::string token, SocketEvents events,
                     std::string service, std::size_t read_limit, std::chrono::milliseconds connect_timeout)
        : ws_(ioc, tls), timer_(ioc), deadline_(ioc), to_(std::move(to)), token_(std::move(token)),
          events_(std::move(events)), service_(std::move(service)), read_limit_(read_limit),
          connect_timeout_(connect_timeout) {}
    // Plain.
    WebSocketSession(asio::io_context& ioc, Endpoint to, SocketEvents events, std::string service,
                     std::size_t read_limit, std::chrono::milliseconds connect_timeout)
        : ws_(ioc), timer_(ioc), deadline_(ioc), to_(std::move(to)), events_(std::move(events)),
          service_(std::move(service)), read_limit_(read_limit), connect_timeout_(connect_timeout) {}

    // Needs an existing shared_ptr to the session, so it cannot be called from the constructor;
    // the openers call it right after make_shared.
    void start() { asio::co_spawn(ws_.get_executor(), run(this->shared_from_this()), asio::detached); }

    void send_text(std::string text) override { queue({std::move(text), false}); }
    // Binary data is kept in a string too, so one `Frame` type and one queue hold both kinds in
    // their order; the flag tells them apart when they are written.
    void send_binary(std::vector<std::uint8_t> bytes) override { queue({std::string(bytes.begin(), bytes.end()), true}); }

    // However the server answers, the socket is down `limit` after the close is due.
    void close_within(std::chrono::milliseconds limit) override {
        // The deadline starts before the close is tried, so it also covers queued frames that are
        // slow to go out.
        asio::post(ws_.get_executor(), [self = this->shared_from_this(), limit] {
            self->deadline_.expires_after(limit);
            self->deadline_.async_wait([self](beast::error_code ec) {
                // `ec` is set when the wait was cancelled; `ended_` catches a timer that had
                // already expired when the session ended.
                if (ec || self->ended_) return;
                // Set before the socket is closed, because the aborted read then reaches
                // `describe`, which reports an empty problem for a close that was asked for.
                self->close_sent_ = true;
                beast::error_code ignored;
                beast::get_lowest_layer(self->ws_).socket().close(ignored);
            });
            self->close_due_ = true;
            self->write_next();
        });
    }

    void close_after(std::chrono::milliseconds delay) override {
        asio::post(ws_.get_executor(), [self = this->shared_from_this(), delay] {
            if (delay.count() <= 0) {
                self->close_due_ = true;
                self->write_next();
                return;
            }
            // Setting a new expiry cancels the wait of an earlier call, whose handler then returns
            // on `ec`; the last delay given therefore counts. After 5 s and then 1 s, the close is
            // due 1 s after the second call.
            self->timer_.expires_after(delay);
            self->timer_.async_wait([self](beast::error_code ec) {
                if (ec) return;
                self->close_due_ = true;
                self->write_next();
            });
        });
    }

private:
    struct Frame {
        std::string bytes;
        bool binary;
    };

    // Posting puts the frame in the queue on the network thread. The lambda is mutable so that the
    // frame can be moved out of it rather than copied.
    void queue(Frame frame) {
        asio::post(ws_.get_executor(), [self = this->shared_from_this(), frame = std::move(frame)]() mutable {
            self->outgoing_.push_back(std::move(frame));
            self->write_next();
        });
    }

    // One write at a time, in order; the close frame follows the last queued frame.
    void write_next() {
        // Called after every change that might allow a write; it does nothing before the
        // handshake, after the end or during a write. Frames queued too early stay in `outgoing_`
        // until `run` calls this once the socket is open.
        if (!open_ || ended_ || writing_) return;
        if (outgoing_.empty()) {
            if (close_due_ && !close_sent_) {
                // Marked before the close starts, so a second close request while this one is
                // under way does not send another.
                close_sent_ = true;
                ws_.async_close(websocket::close_code::normal, [self = this->shared_from_this()](beast::error_code) {});
            }
            return;
        }
        writing_ = true;
        // The frame type is a setting of the stream that applies to the next message, so it is set
        // anew for each frame.
        ws_.binary(outgoing_.front().binary);
        // The write reads straight from the front element, which must stay in place until the
        // handler pops it. Frames pushed meanwhile do not disturb it, as push_back on a deque
        // leaves references to its elements valid.
        ws_.async_write(asio::buffer(outgoing_.front().bytes),
                        [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                            // Cleared before `write_next` is called again, which would otherwise
                            // return at once and leave the rest of the queue unsent.
                            self->writing_ = false;
                            self->outgoing_.pop_front();
                            // A failed write ends the read as well, which reports it.
                            if (!ec) self->write_next();
                        });
    }

    // The session lives as long as this routine: the copy of its owner in the frame keeps it.
    asio::awaitable<void> run(std::shared_ptr<WebSocketSession>) {
        std::string problem;
        // Declared outside the try block because `describe` needs the HTTP status of a refused
        // upgrade after the exception.
        websocket::response_type response;
        try {
            // Overload resolution picks the TLS or the plain `connect` from the type of the next
            // layer.
            co_await connect(ws_.next_layer(), to_, connect_timeout_);
            // Lifts the connect limit, which would otherwise cut off the open session when it ran
            // out; from here the WebSocket layer's own timeouts apply.
            beast::get_lowest_layer(ws_).expires_never();
            ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
            if (!token_.empty())
                ws_.set_option(websocket::stream_base::decorator([token = token_](websocket::request_type& request) {
                    request.set(http::field::authorization, "Bearer " + token);
                }));
            // Zero leaves Beast's default limit in place, whereas passing it on would change the
            // setting.
            if (read_limit_) ws_.read_message_max(read_limit_);
            // A named string: g++ 12 mishandles a temporary of a conditional across co_await.
            const std::string host = tls ? host_header(to_) : plain_host_header(to_);
            co_await ws_.async_handshake(response, host, to_.target, use_awaitable);
            open_ = true;
            events_.opened();
            // Sends what was queued while connecting, or the close if one fell due in that time
            // and nothing is queued.
            write_next();
            // The loop has no exit of its own: a normal close by the server also arrives as an
            // exception, with the code websocket::error::closed.
            for (;;) {
                beast::flat_buffer buffer;
                co_await ws_.async_read(buffer, use_awaitable);
                events_.message(beast::buffers_to_string(buffer.data()), !ws_.got_text());
            }
        } catch (const boost::system::system_error& e) {
            problem = describe(e.code(), response);
        } catch (const std::exception& e) {
            problem = "the connection to the " + service_ + " failed: " + std::string(e.what());
        }
        // From here `write_next` refuses work. Cancelling the timers makes their handlers run and
        // release the session references they hold, rather than keep it alive until they expire.
        ended_ = true;
        timer_.cancel();
        deadline_.cancel();
        events_.closed(problem);
    }

    // The order of the tests matters: a close of our own comes first and gives no problem, then
    // the server's close, then a refused upgrade, and only then the general cases before and after
    // opening. A 401 to the upgrade reads "the speech service refused the connection (HTTP 401)".
    std::string describe(const beast::error_code& ec, const websocket::response_type& response) const {
        // Once our close frame went out, however the read ends, the socket closed as asked.
        if (close_sent_) return {};
        if (ec == websocket::error::closed) {
            const std::string reason(ws_.reason().reason.c_str());
            return "the " + service_ + " closed the connection" + (reason.empty() ? "" : ": " + reason);
        }
        if (ec == websocket::error::upgrade_declined)
            return "the " + service_ + " refused the connection (HTTP " + std::to_string(response.result_int()) + ")";
        if (!open_) return "the " + service_ + " at " + to_.host + " cannot be reached: " + ec.message();
        return "the connection to the " + service_ + " was lost: " + ec.message();
    }

    static constexpr bool tls = !std::is_same_v<Stream, beast::tcp_stream>;

    websocket::stream<Stream> ws_;
    asio::steady_timer timer_;
    asio::steady_timer deadline_;
    Endpoint to_;
    std::string token_;
    SocketEvents events_;
    std::string service_;
    std::size_t read_limit_ = 0;
    std::chrono::milliseconds connect_timeout_;
    std::deque<Frame> outgoing_;
    // `close_due_` means a close is wanted once the queue is empty; `close_sent_` means it has
    // been started or forced.
    bool open_ = false, ended_ = false, writing_ = false, close_due_ = false, close_sent_ = false;
};

}  // namespace

// Members are destroyed in reverse order, so the io_context and the sessions in it go before the
// TLS context they use.
struct Network::Impl {
    // Before the io_context, so that the sessions it still holds go first.
    ssl::context tls{ssl::context::tls_client};
    asio::io_context ioc;
    // Keeps `run` from returning while there is nothing to do, which would end the thread before
    // the first request.
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(ioc);
    std::thread thread;

    explicit Impl(const std::string& extra_authorities_pem) {
        tls.set_default_verify_paths();
        if (!extra_authorities_pem.empty()) tls.add_certificate_authority(asio::buffer(extra_authorities_pem));
        tls.set_verify_mode(ssl::verify_peer);
        // Started last, when the TLS context is fully set up.
        thread = std::thread([this] { ioc.run(); });
    }
    // Stopping drops unfinished work, so its callbacks are not run. The join means that the owner
    // must not be destroyed on the network thread, which cannot wait for itself.
    ~Impl() {
        work.reset();
        ioc.stop();
        thread.join();
    }
};

Network::Network(const std::string& extra_authorities_pem) : impl_(std::make_unique<Impl>(extra_authorities_pem)) {}
Network::~Network() = default;

void Network::post_form(const Endpoint& to, std::string body, std::chrono::milliseconds timeout,
                        std::function<void(HttpReply)> done) {
    // `form_request` turns standard exceptions into `error` itself; `failed` covers whatever else
    // escapes, so that `done` is still called.
    auto on_done = [done = std::move(done)](std::exception_ptr failed, HttpReply reply) {
        if (failed) reply.error = "the token request failed";
        done(std::move(reply));
    };
    asio::co_spawn(impl_->ioc, form_request(impl_->ioc, impl_->tls, to, std::move(body), timeout), std::move(on_done));
}

// The running coroutine holds its own reference, so dropping the returned pointer does not close
// the connection; one of the close methods must be called.
std::shared_ptr<Socket> Network::open_socket(const Endpoint& to, std::string bearer_token, SocketEvents events,
                                             std::chrono::milliseconds connect_timeout) {
    auto session = std::make_shared<WebSocketSession<Stream>>(impl_->ioc, impl_->tls, to, std::move(bearer_token),
                                                              std::move(events), "speech service", 0, connect_timeout);
    session->start();
    return session;
}

void Network::trust(const std::string& authority_pem) {
    if (authority_pem.empty()) return;
    impl_->tls.add_certificate_authority(asio::buffer(authority_pem));
}

void Network::get_json(const Endpoint& to, std::chrono::milliseconds timeout, std::function<void(HttpReply)> done) {
    // The verb travels as an int so that the header needs no Beast type; `spawn_json` casts it
    // back.
    spawn_json(to, static_cast<int>(http::verb::get), {}, timeout, std::move(done));
}

void Network::post_json(const Endpoint& to, std::string body, std::chrono::milliseconds timeout,
                        std::function<void(HttpReply)> done) {
    spawn_json(to, static_cast<int>(http::verb::post), std::move(body), timeout, std::move(done));
}

void Network::spawn_json(const Endpoint& to, int verb, std::string body, std::chrono::milliseconds timeout,
                         std::function<void(HttpReply)> done) {
    auto on_done = [done = std::move(done)](std::exception_ptr failed, HttpReply reply) {
        if (failed) reply.error = "the request failed";
        done(std::move(reply));
    };
    asio::co_spawn(impl_->ioc,
                   json_request(impl_->ioc, to, static_cast<http::verb>(verb), std::move(body), json_answer_limit, timeout),
                   std::move(on_done));
}

std::shared_ptr<Socket> Network::open_plain_socket(const Endpoint& to, std::string service, std::size_t read_limit,
                                                   SocketEvents events) {
    auto session = std::make_shared<WebSocketSession<beast::tcp_stream>>(impl_->ioc, to, std::move(events),
                                                                         std::move(service), read_limit,
                                                                         plain_connect_timeout);
    session->start();
    return session;
}

namespace {
struct SharedNetwork {
    std::shared_ptr<Network> network;
};
}  // namespace

// Made on first use without a lock, so calls for one runtime must not overlap. The runtime's slot
// keeps a reference, and callers share the same thread.
std::shared_ptr<Network> network_of(Runtime& rt) {
    auto& shared = rt.per_runtime<SharedNetwork>();
    if (!shared.network) shared.network = std::make_shared<Network>();
    return shared.network;
}

}  // namespace engine::real::cloud
