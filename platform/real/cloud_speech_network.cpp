#include "platform/real/cloud_speech_network.h"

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

namespace engine::real::cloud {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using asio::use_awaitable;
using tcp = asio::ip::tcp;

constexpr std::size_t token_answer_limit = 64 * 1024;

using Stream = beast::ssl_stream<beast::tcp_stream>;

// The Host header: the port only when it is not the scheme's own.
std::string host_header(const Endpoint& to) {
    const std::string host = to.host.find(':') != std::string::npos ? "[" + to.host + "]" : to.host;
    return to.port == "443" ? host : host + ":" + to.port;
}

// Resolves, connects and checks the server's certificate: it must lead to a trusted authority
// and name the host. What follows on the stream shares the time limit.
asio::awaitable<void> connect(Stream& stream, const Endpoint& to, std::chrono::milliseconds timeout) {
    tcp::resolver resolver(co_await asio::this_coro::executor);
    const auto addresses = co_await resolver.async_resolve(to.host, to.port, use_awaitable);
    auto& tcp_layer = beast::get_lowest_layer(stream);
    tcp_layer.expires_after(timeout);
    co_await tcp_layer.async_connect(addresses, use_awaitable);
    if (!SSL_set_tlsext_host_name(stream.native_handle(), to.host.c_str()))
        throw boost::system::system_error(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category());
    stream.set_verify_callback(ssl::host_name_verification(to.host));
    co_await stream.async_handshake(ssl::stream_base::client, use_awaitable);
}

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
        co_await http::async_write(stream, request, use_awaitable);
        beast::flat_buffer buffer;
        http::response_parser<http::string_body> parser;
        parser.body_limit(token_answer_limit);
        co_await http::async_read(stream, buffer, parser, use_awaitable);
        reply.status = static_cast<int>(parser.get().result_int());
        reply.body = parser.get().body();
        beast::error_code ignored;
        beast::get_lowest_layer(stream).socket().shutdown(tcp::socket::shutdown_both, ignored);
    } catch (const boost::system::system_error& e) {
        reply.error = "the token service at " + to.host + " cannot be reached: " + e.code().message();
    } catch (const std::exception& e) {
        reply.error = "the token service at " + to.host + " sent an answer that cannot be read: " + e.what();
    }
    co_return reply;
}

class WebSocketSession final : public Socket, public std::enable_shared_from_this<WebSocketSession> {
public:
    WebSocketSession(asio::io_context& ioc, ssl::context& tls, Endpoint to, std::string token, SocketEvents events,
                     std::chrono::milliseconds timeout)
        : ws_(ioc, tls), timer_(ioc), to_(std::move(to)), token_(std::move(token)), events_(std::move(events)),
          timeout_(timeout) {}

    void start() { asio::co_spawn(ws_.get_executor(), run(this->shared_from_this()), asio::detached); }

    void send_text(std::string text) override { queue({std::move(text), false}); }
    void send_binary(std::vector<std::uint8_t> bytes) override { queue({std::string(bytes.begin(), bytes.end()), true}); }

    void close_after(std::chrono::milliseconds delay) override {
        asio::post(ws_.get_executor(), [self = this->shared_from_this(), delay] {
            if (delay.count() <= 0) {
                self->close_due_ = true;
                self->write_next();
                return;
            }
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

    void queue(Frame frame) {
        asio::post(ws_.get_executor(), [self = this->shared_from_this(), frame = std::move(frame)]() mutable {
            self->outgoing_.push_back(std::move(frame));
            self->write_next();
        });
    }

    // One write at a time, in order; the close frame follows the last queued frame.
    void write_next() {
        if (!open_ || ended_ || writing_) return;
        if (outgoing_.empty()) {
            if (close_due_ && !close_sent_) {
                close_sent_ = true;
                ws_.async_close(websocket::close_code::normal, [self = this->shared_from_this()](beast::error_code) {});
            }
            return;
        }
        writing_ = true;
        ws_.binary(outgoing_.front().binary);
        ws_.async_write(asio::buffer(outgoing_.front().bytes),
                        [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                            self->writing_ = false;
                            self->outgoing_.pop_front();
                            // A failed write ends the read as well, which reports it.
                            if (!ec) self->write_next();
                        });
    }

    // The session lives as long as this routine: the copy of its owner in the frame keeps it.
    asio::awaitable<void> run(std::shared_ptr<WebSocketSession>) {
        std::string problem;
        websocket::response_type response;
        try {
            co_await connect(ws_.next_layer(), to_, timeout_);
            beast::get_lowest_layer(ws_).expires_never();
            ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
            ws_.set_option(websocket::stream_base::decorator([token = token_](websocket::request_type& request) {
                request.set(http::field::authorization, "Bearer " + token);
            }));
            co_await ws_.async_handshake(response, host_header(to_), to_.target, use_awaitable);
            open_ = true;
            events_.opened();
            write_next();
            for (;;) {
                beast::flat_buffer buffer;
                co_await ws_.async_read(buffer, use_awaitable);
                events_.message(beast::buffers_to_string(buffer.data()), !ws_.got_text());
            }
        } catch (const boost::system::system_error& e) {
            problem = describe(e.code(), response);
        } catch (const std::exception& e) {
            problem = "the connection to the speech service failed: " + std::string(e.what());
        }
        ended_ = true;
        timer_.cancel();
        events_.closed(problem);
    }

    std::string describe(const beast::error_code& ec, const websocket::response_type& response) const {
        // Once our close frame went out, however the read ends, the socket closed as asked.
        if (close_sent_) return {};
        if (ec == websocket::error::closed) {
            const std::string reason(ws_.reason().reason.c_str());
            return "the speech service closed the connection" + (reason.empty() ? "" : ": " + reason);
        }
        if (ec == websocket::error::upgrade_declined)
            return "the speech service refused the connection (HTTP " + std::to_string(response.result_int()) + ")";
        if (!open_) return "the speech service at " + to_.host + " cannot be reached: " + ec.message();
        return "the connection to the speech service was lost: " + ec.message();
    }

    websocket::stream<Stream> ws_;
    asio::steady_timer timer_;
    Endpoint to_;
    std::string token_;
    SocketEvents events_;
    std::chrono::milliseconds timeout_;
    std::deque<Frame> outgoing_;
    bool open_ = false, ended_ = false, writing_ = false, close_due_ = false, close_sent_ = false;
};

}  // namespace

struct Network::Impl {
    // Before the io_context, so that the sessions it still holds go first.
    ssl::context tls{ssl::context::tls_client};
    asio::io_context ioc;
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(ioc);
    std::thread thread;
    std::chrono::milliseconds timeout;

    Impl(const std::string& extra_authorities_pem, std::chrono::milliseconds timeout_) : timeout(timeout_) {
        tls.set_default_verify_paths();
        if (!extra_authorities_pem.empty()) tls.add_certificate_authority(asio::buffer(extra_authorities_pem));
        tls.set_verify_mode(ssl::verify_peer);
        thread = std::thread([this] { ioc.run(); });
    }
    ~Impl() {
        work.reset();
        ioc.stop();
        thread.join();
    }
};

Network::Network(const std::string& extra_authorities_pem, std::chrono::milliseconds timeout)
    : impl_(std::make_unique<Impl>(extra_authorities_pem, timeout)) {}
Network::~Network() = default;

void Network::post_form(const Endpoint& to, std::string body, std::function<void(HttpReply)> done) {
    auto on_done = [done = std::move(done)](std::exception_ptr failed, HttpReply reply) {
        if (failed) reply.error = "the token request failed";
        done(std::move(reply));
    };
    asio::co_spawn(impl_->ioc, form_request(impl_->ioc, impl_->tls, to, std::move(body), impl_->timeout), std::move(on_done));
}

std::shared_ptr<Socket> Network::open_socket(const Endpoint& to, std::string bearer_token, SocketEvents events) {
    auto session = std::make_shared<WebSocketSession>(impl_->ioc, impl_->tls, to, std::move(bearer_token),
                                                      std::move(events), impl_->timeout);
    session->start();
    return session;
}

}  // namespace engine::real::cloud
