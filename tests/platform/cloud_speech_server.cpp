/*
 * Runs a TLS server on the loopback address that issues tokens and plays the recognition side of a
 * speech service. One thread runs the io_context; each connection is a coroutine on it that shakes
 * hands, reads one HTTP request and either answers it as a token request or upgrades it to a
 * recognition session. A session answers starts and stops and sends the scripted messages as its
 * count of audio frames rises. What clients send is recorded under a mutex, because the test's
 * thread copies the record while the service runs. Session state has no lock and belongs to the
 * service's thread, so requests from outside are posted there.
 */
#include "cloud_speech_server.h"

#include <utility>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <mutex>
#include <sstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

namespace cloud_test {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using asio::use_awaitable;
using tcp = asio::ip::tcp;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

// Both parts are PEM text; the certificate is also what a test hands to a client as its trusted
// root.
struct KeyAndCertificate {
    std::string key_pem, certificate_pem;
};

// Frees through the deleter's type, so no function pointer is stored. `Free` must return void,
// which `BIO_free_all` does and `BIO_free` does not. A null result from OpenSSL is simply not
// freed, so it can be tested afterwards.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* p) { Free(p); })>;

// A failure here comes out of the service's constructor, before its thread has been started.
void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

// `write` must return 1 on success, as the PEM_write_bio functions do. The text belongs to the BIO
// and has no terminating zero, so it is copied by its length before the BIO is freed.
template <class Write>
std::string pem(Write write) {
    Owned<BIO, BIO_free_all> bio(BIO_new(BIO_s_mem()));
    check(bio && write(bio.get()) == 1, "cannot write PEM");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

// A self-signed certificate for 127.0.0.1, valid for a day, with a fresh P-256 key.
KeyAndCertificate make_certificate() {
    Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    Owned<X509, X509_free> cert(X509_new());
    check(key && cert, "out of memory");
    // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Starting a minute in the past keeps rounding to whole seconds from making the certificate
    // not yet valid at the first handshake.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    check(X509_set_pubkey(cert.get(), key.get()) == 1, "cannot set the key");
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("loopback speech"), -1,
                               -1, 0);
    // Issuer and subject are equal because the certificate signs itself. The subject name still
    // belongs to the certificate and must not be freed here.
    X509_set_issuer_name(cert.get(), name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert.get(), cert.get(), nullptr, nullptr, 0);
    // A client that connects to an IP address matches it against the alternative name, not the
    // common name. CA:TRUE lets the certificate act as its own issuer once a client trusts it.
    const std::pair<int, const char*> extensions[] = {{NID_subject_alt_name, "IP:127.0.0.1"},
                                                      {NID_basic_constraints, "critical,CA:TRUE"}};
    for (const auto& [nid, value] : extensions) {
        Owned<X509_EXTENSION, X509_EXTENSION_free> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
        check(ext && X509_add_ext(cert.get(), ext.get(), -1) == 1, "cannot add an extension");
    }
    // Signing has to come last, since the signature covers all the fields set above. The call
    // returns the signature's length, hence the test for more than zero.
    check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "cannot sign");
    return {pem([&](BIO* b) { return PEM_write_bio_PrivateKey(b, key.get(), nullptr, nullptr, 0, nullptr, nullptr); }),
            pem([&](BIO* b) { return PEM_write_bio_X509(b, cert.get()); })};
}

ssl::context server_context(const KeyAndCertificate& kc) {
    ssl::context tls(ssl::context::tls_server);
    tls.use_certificate(asio::buffer(kc.certificate_pem), ssl::context::pem);
    tls.use_private_key(asio::buffer(kc.key_pem), ssl::context::pem);
    return tls;
}

// One recognition WebSocket and whether the answer to a stop is held back.
struct Session {
    explicit Session(TlsStream stream) : ws(std::move(stream)) {}
    websocket::stream<TlsStream> ws;
    // While this is above zero, incoming messages are only counted as out of turn. A second stop
    // is therefore not looked at, and the count does not pass 1.
    int stops_held = 0;
};

// Holds `text` by reference, so the caller's string must live until the awaited write ends. A
// WebSocket stream allows one write at a time, so two sends on one session must not overlap.
asio::awaitable<void> send(websocket::stream<TlsStream>& ws, const std::string& text) {
    ws.text(true);
    co_await ws.async_write(asio::buffer(text), use_awaitable);
}

constexpr const char* listening = R"({"state":"listening"})";

}  // namespace

struct FakeSpeechService::Impl {
    explicit Impl(ServiceScript s) : script(std::move(s)) {}

    // Not changed after construction, so the service's thread reads it without the lock.
    ServiceScript script;
    KeyAndCertificate key_and_certificate = make_certificate();
    // Before the io_context, so that the connections it still holds go first.
    ssl::context tls = server_context(key_and_certificate);
    asio::io_context ioc;
    // Port 0 lets the system choose a free port, which `url()` reads back. The acceptor already
    // listens once constructed, so a client may connect before the thread runs.
    tcp::acceptor acceptor{ioc, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
    std::thread thread;
    mutable std::mutex mutex;
    Received received;
    int tokens_issued = 0;
    // Weak, so that a finished connection frees its socket; expired entries stay in the list and
    // are passed over.
    std::vector<std::weak_ptr<Session>> sessions;   // touched on the service's thread only

    // `f` runs with the mutex held, so it must not call `note` or `issued`, which would lock it
    // again.
    template <class F>
    void note(F&& f) {
        const std::lock_guard lock(mutex);
        f(received);
    }
    // Accepts each token issued so far, whatever its age. After two issues, token-1 and token-2
    // pass and token-3 does not.
    bool issued(const std::string& authorization) const {
        const std::lock_guard lock(mutex);
        for (int n = 1; n <= tokens_issued; ++n)
            if (authorization == "Bearer token-" + std::to_string(n)) return true;
        return false;
    }

    asio::awaitable<void> accept_loop() {
        for (;;) {
            tcp::socket socket = co_await acceptor.async_accept(use_awaitable);
            // A coroutine of its own for each connection keeps a stalled or dripping answer from
            // holding up the next client.
            asio::co_spawn(ioc, serve(std::move(socket)), asio::detached);
        }
    }

    asio::awaitable<void> serve(tcp::socket socket) {
        try {
            TlsStream stream(beast::tcp_stream(std::move(socket)), tls);
            co_await stream.async_handshake(ssl::stream_base::server, use_awaitable);
            beast::flat_buffer buffer;
            http::request<http::string_body> request;
            co_await http::async_read(stream, buffer, request, use_awaitable);
            if (websocket::is_upgrade(request)) {
                co_await recognise(std::move(stream), std::move(request));
                co_return;
            }
            // The answer is built before a fault is applied, so the request is recorded and a
            // token counted even when the client does not get the reply.
            http::response<http::string_body> reply = token_answer(request);
            if (script.token_fault != TokenFault::none) {
                co_await faulty_token_answer(stream, reply);
                co_return;
            }
            co_await http::async_write(stream, reply, use_awaitable);
            beast::error_code ignored;
            beast::get_lowest_layer(stream).socket().shutdown(tcp::socket::shutdown_send, ignored);
        } catch (const boost::system::system_error&) {
            // The client went away or did not trust the certificate; nothing to answer.
        }
    }

    asio::awaitable<void> faulty_token_answer(TlsStream& stream, const http::response<http::string_body>& reply) {
        std::ostringstream text;
        text << reply;
        const std::string bytes = text.str();
        asio::steady_timer timer(co_await asio::this_coro::executor);
        switch (script.token_fault) {
        case TokenFault::reset_mid_reply: {
            co_await asio::async_write(stream, asio::buffer(bytes.data(), bytes.size() / 2), use_awaitable);
            auto& socket = beast::get_lowest_layer(stream).socket();
            // Lingering for zero seconds makes the close send a reset instead of an orderly end,
            // with half of the reply already written.
            socket.set_option(asio::socket_base::linger(true, 0));
            socket.close();
            break;
        }
        case TokenFault::stall:
            timer.expires_after(std::chrono::minutes(1));
            co_await timer.async_wait(use_awaitable);
            break;
        case TokenFault::drip:
            // Each byte counts as progress, so a client timeout that restarts at every read does
            // not end this; a limit on the whole request does.
            for (const char byte : bytes) {
                co_await asio::async_write(stream, asio::buffer(&byte, 1), use_awaitable);
                timer.expires_after(std::chrono::seconds(1));
                co_await timer.async_wait(use_awaitable);
            }
            break;
        case TokenFault::none:
            break;
        }
    }

    http::response<http::string_body> token_answer(const http::request<http::string_body>& request) {
        // Starts as 404, which stays the answer to whatever is not a POST to /token.
        http::response<http::string_body> reply{http::status::not_found, 11};
        if (request.method() == http::verb::post && request.target() == "/token") {
            note([&](Received& r) { r.token_bodies.push_back(request.body()); });
            // The body is compared as raw text without URL decoding, so the script's key must
            // consist of characters that need no escaping.
            if (request.body() == "grant_type=urn:ibm:params:oauth:grant-type:apikey&apikey=" + script.api_key) {
                int n = 0;
                note([&](Received&) { n = ++tokens_issued; });
                reply.result(http::status::ok);
                reply.body() = nlohmann::json{{"access_token", "token-" + std::to_string(n)},
                                              {"refresh_token", "not-used"},
                                              {"token_type", "Bearer"},
                                              {"expires_in", script.expires_in}}
                                   .dump();
            } else {
                reply.result(http::status::bad_request);
                reply.body() = R"({"errorCode":"BXNIM0415E","errorMessage":"Provided API key could not be found."})";
            }
        }
        reply.set(http::field::content_type, "application/json");
        reply.prepare_payload();
        return reply;
    }

    asio::awaitable<void> recognise(TlsStream stream, http::request<http::string_body> request) {
        const std::string authorization(request[http::field::authorization]);
        // Recorded before the check, so refused handshakes show up as well.
        note([&](Received& r) { r.authorizations.push_back(authorization); });
        if (!issued(authorization) || request.target() != "/v1/recognize") {
            http::response<http::string_body> refusal{http::status::unauthorized, 11};
            refusal.body() = R"({"error":"Unauthorized","code":401})";
            refusal.prepare_payload();
            co_await http::async_write(stream, refusal, use_awaitable);
            co_return;
        }
        const auto session = std::make_shared<Session>(std::move(stream));
        sessions.push_back(session);
        auto& ws = session->ws;
        co_await ws.async_accept(request, use_awaitable);
        int frames = 0;
        try {
            for (;;) {
                beast::flat_buffer buffer;
                co_await ws.async_read(buffer, use_awaitable);
                const std::string data = beast::buffers_to_string(buffer.data());
                // Comes before the message is looked at, so a frame sent during a held stop is not
                // in `frames` and does not advance the script.
                if (session->stops_held > 0) {
                    note([](Received& r) { ++r.out_of_turn; });
                    continue;
                }
                if (ws.got_text()) {
                    note([&](Received& r) { r.texts.push_back(data); });
                    const bool stop = nlohmann::json::parse(data, nullptr, false).value("action", "") == "stop";
                    // Ready for audio after a start, done with it after a stop.
                    if (stop && script.hold_stop_answers) ++session->stops_held;
                    else co_await send(ws, listening);
                    continue;
                }
                note([&](Received& r) { r.frames.emplace_back(data.begin(), data.end()); });
                ++frames;
                if (const auto due = script.after_frame.find(frames); due != script.after_frame.end())
                    for (const std::string& message : due->second) co_await send(ws, message);
                // An unset option compares unequal to any count. Messages scripted for this same
                // frame have already been sent when the socket is cut.
                if (script.drop_after_frame == frames) {
                    beast::get_lowest_layer(ws).socket().close();
                    co_return;
                }
            }
        } catch (const boost::system::system_error& e) {
            // Beast reports `closed` once the closing handshake is done; a reset or a cut
            // connection gives another error and is not counted.
            if (e.code() == websocket::error::closed) note([](Received& r) { ++r.clean_closes; });
        }
    }

    // While a stop is held the session's reader answers nothing, so this is its only writer.
    static asio::awaitable<void> answer(std::shared_ptr<Session> session) {
        try {
            for (; session->stops_held > 0; --session->stops_held) co_await send(session->ws, listening);
        } catch (const boost::system::system_error&) {
            session->stops_held = 0;
        }
    }
};

FakeSpeechService::FakeSpeechService(ServiceScript script) : impl_(std::make_unique<Impl>(std::move(script))) {
    // The accept loop is queued before the thread starts; without work, `run()` would return at
    // once.
    asio::co_spawn(impl_->ioc, impl_->accept_loop(), asio::detached);
    impl_->thread = std::thread([this] { impl_->ioc.run(); });
}

FakeSpeechService::~FakeSpeechService() {
    // Stopping abandons whatever the coroutines are waiting for. The join has to follow before
    // `impl_` goes, since the thread uses it and a joinable thread must not be destroyed.
    impl_->ioc.stop();
    impl_->thread.join();
}

std::string FakeSpeechService::url() const {
    return "https://127.0.0.1:" + std::to_string(impl_->acceptor.local_endpoint().port());
}

const std::string& FakeSpeechService::certificate() const { return impl_->key_and_certificate.certificate_pem; }

Received FakeSpeechService::received() const {
    const std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

void FakeSpeechService::answer_stops() {
    // Returns before the answers are sent. A stop that arrives after this handler has run stays
    // held until the next call.
    asio::post(impl_->ioc, [impl = impl_.get()] {
        for (const auto& w : impl->sessions)
            if (const auto s = w.lock(); s && s->stops_held > 0) asio::co_spawn(impl->ioc, Impl::answer(s), asio::detached);
    });
}

}  // namespace cloud_test
