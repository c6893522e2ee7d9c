// The curl transport against an HTTP server on the loopback interface of this process.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/web.h"
#include "drive/driver.h"
#include "tests/loopback_http.h"

namespace {

using web::Outcome;

// What the server saw of one POST, with the URL-encoded fields decoded in the order they came.
struct Seen {
    std::string content_type;
    // Filled by /parts alone. The multimap below is sorted by name, so it can't show the order of
    // arrival.
    std::vector<std::string> part_order;
    std::vector<std::pair<std::string, std::string>> fields;
    std::multimap<std::string, httplib::MultipartFormData> parts;
};

// Undoes URL encoding byte by byte: "a%26b+c" becomes "a&b c". A '%' with fewer than two
// characters after it is copied as it stands; otherwise the two must be hex digits, as std::stoi
// throws when it finds no number. Bytes above 127 pass through unchanged, so UTF-8 sequences come
// out whole.
std::string form_decoded(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size()) {
            out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
            // Skips the two digits; the loop's own step then moves past the '%'.
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Splits on '&' and '=' before decoding, so an encoded "%26" inside a value can't be taken for a
// separator. "a=1&b" gives ("a", "1") and ("b", ""), and a trailing '&' adds no pair. Repeated
// names are kept, in order.
std::vector<std::pair<std::string, std::string>> form_fields(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> out;
    while (!body.empty()) {
        const auto amp = body.find('&');
        // With no '&' left the position is npos, and substr then takes the whole rest.
        const std::string_view pair = body.substr(0, amp);
        const auto eq = pair.find('=');
        out.emplace_back(form_decoded(pair.substr(0, eq)), eq == std::string_view::npos ? "" : form_decoded(pair.substr(eq + 1)));
        body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
    }
    return out;
}

// 4 MiB, used both as the length of the /big body and as the exact limit in the limit test.
constexpr std::size_t big_size = 4 * 1024 * 1024;

// Serves fixed routes and records what arrives. Handlers run on the server's threads while the
// test runs frames on its own, so seen_ and stopped_ are touched under mutex_ alone. The routes
// are registered before the server starts.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            seen_.push_back({req.get_header_value("Content-Type"), {}, form_fields(req.body), req.files});
            res.set_content("received", "text/plain");
        });
        // Reads the parts one by one, as they come, to see their order.
        server_.Post("/parts", [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
            std::vector<std::string> order;
            // Both callbacks return true to keep the reader going. The first notes a part's name,
            // the second drops its content.
            read([&](const httplib::MultipartFormData& part) { order.push_back(part.name); return true; },
                 [](const char*, std::size_t) { return true; });
            // Taken after the body has been read, so a slow upload doesn't hold up other users of
            // the mutex.
            std::lock_guard lock(mutex_);
            seen_.push_back({req.get_header_value("Content-Type"), order, {}, {}});
            res.set_content("received", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // The length is given up front, so the client learns the total before the body
            // arrives. Progress needs that total.
            res.set_content_provider(big_size, "application/octet-stream",
                                     [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                         // Slow enough that the body arrives over many frames.
                                         std::this_thread::sleep_for(std::chrono::milliseconds(2));
                                         // At most 64 KiB a call means at least 64 calls for 4
                                         // MiB, and so at least 128 ms of sleeping.
                                         const std::size_t n = std::min<std::size_t>(length, 64 * 1024);
                                         std::string chunk(n, '\0');
                                         // The value depends on the position in the whole body,
                                         // not in the chunk, so a lost or repeated chunk would
                                         // shift the pattern.
                                         for (std::size_t i = 0; i < n; ++i) chunk[i] = static_cast<char>((offset + i) % 251);
                                         return sink.write(chunk.data(), chunk.size());
                                     });
        });
        // A body without a length that never ends.
        server_.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                const std::string chunk(64 * 1024, 'x');
                // The sink is never told that the body is done. The stream ends when a write
                // fails, which happens once the client has closed the connection.
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // Answers only when the server shuts down (or after 5 s), long past the client's timeout.
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // Waiting releases the mutex, so other handlers and seen() can go on. The predicate
            // also covers a shutdown flagged before the wait begins.
            stopping_.wait_for(lock, std::chrono::seconds(5), [this] { return stopped_; });
            res.set_content("late", "text/plain");
        });
        server_.start();
    }
    // The flag is set and the waiters are woken before the server is stopped, so that a handler
    // parked in /stall can return at once instead of sitting out its 5 s.
    ~LoopbackServer() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        stopping_.notify_all();
        // Stopped here while the mutex, the condition and the records still exist. As server_ is
        // declared first, its own destructor runs after theirs.
        server_.stop();
    }
    std::string url(std::string_view path) const { return server_.url(path); }
    // Returns a copy made under the lock, which a test can read while handlers are still running.
    std::vector<Seen> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    bool running() const { return server_.is_running(); }

private:
    test_http::LoopbackHttp server_;
    std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    std::vector<Seen> seen_;
};

host::Options real_network(float timeout_seconds = 10) {
    auto config = std::make_shared<engine::Config>();
    config->web_timeout_seconds = timeout_seconds;
    host::Options o;
    o.web = host::Web::curl;
    o.config = config;
    return o;
}

// Runs frames, with a little wall time between them, until the request finishes (at most 15 s).
void run_until_done(drive::Driver& d, const web::Request& r, std::vector<float>* progress = nullptr) {
    // Giving up is silent, so callers check the outcome or done() afterwards.
    for (int i = 0; i < 7500 && !r.done(); ++i) {
        d.run_frames(1);
        // Read after the frame, so the last entry is the progress of the finished request.
        if (progress) progress->push_back(r.progress());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

web::Client& client(drive::Driver& d) { return d.rt().service<web::Client>(); }

class CurlTransport : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running against a server that didn't start.
    void SetUp() override { ASSERT_TRUE(server.running()); }
    // A new server for each test, so seen() starts empty. As a fixture member it outlives the
    // driver that the test body creates.
    LoopbackServer server;
};

// Values that break if escaping is missing or done twice. The literal "%20" must go out as "%2520"
// to come back as "%20", and a bare '+' would come back as a space. The others cover separators
// inside a value, UTF-8 beyond ASCII and an empty value.
const std::vector<web::Field> tricky_fields = {
    {"user_email", "first.last+tag@example.com"},
    {"text", "a&b=c d+e%20f"},
    {"name", "Zo\u00eb \u00dcnic\u00f8de \u2713"},
    {"empty", ""},
    {"room_num1", "3"},
};

TEST_F(CurlTransport, FormFieldsSurviveTheRoundTripInOrder) {
    drive::Driver d(real_network());
    web::Form form;
    for (const auto& f : tricky_fields) form.add(f.name, f.value);
    web::Request r = client(d).post(server.url("/form"), form);
    EXPECT_FALSE(r.done()) << "nothing finishes in the sending frame";
    run_until_done(d, r);
    ASSERT_TRUE(r.succeeded()) << r.error();
    EXPECT_EQ(r.status(), 200);
    EXPECT_EQ(r.text(), "received");

    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].content_type, "application/x-www-form-urlencoded");
    // Fatal on a mismatch, because the loop below indexes both lists together.
    ASSERT_EQ(seen[0].fields.size(), tricky_fields.size());
    for (std::size_t i = 0; i < tricky_fields.size(); ++i) {
        EXPECT_EQ(seen[0].fields[i].first, tricky_fields[i].name);
        EXPECT_EQ(seen[0].fields[i].second, tricky_fields[i].value);
    }
}

TEST_F(CurlTransport, MultipartCarriesTextFieldsAndFileBytes) {
    drive::Driver d(real_network());
    std::vector<std::uint8_t> audio(70000);
    // Multiplying by an odd number modulo 256 runs through every byte value, for example 37 * 7 =
    // 259, stored as 3.
    for (std::size_t i = 0; i < audio.size(); ++i) audio[i] = static_cast<std::uint8_t>(i * 7);
    // A zero byte would cut the data short if it were handled as a C string, and a CR LF pair is
    // how a multipart delimiter begins.
    audio[10] = 0;
    audio[11] = '\r';
    audio[12] = '\n';
    web::Form form{{"room_name", "pub_charity"}, {"email_address", "a+b@c.d"}, {"share", "0"}};
    form.add_file("file", "audio_file.gz", audio);
    form.add_file("file0", "audio_file0.gz", {1, 2, 3}, "audio/wav");
    web::Request r = client(d).post(server.url("/form"), form);
    run_until_done(d, r);
    ASSERT_TRUE(r.succeeded()) << r.error();

    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 1u);
    // A prefix check, since the header goes on with a boundary that differs between requests.
    EXPECT_EQ(seen[0].content_type.rfind("multipart/form-data", 0), 0u);
    const auto& parts = seen[0].parts;
    ASSERT_EQ(parts.count("email_address"), 1u);
    EXPECT_EQ(parts.find("email_address")->second.content, "a+b@c.d");
    EXPECT_EQ(parts.find("share")->second.content, "0");
    ASSERT_EQ(parts.count("file"), 1u);
    const auto& file = parts.find("file")->second;
    EXPECT_EQ(file.filename, "audio_file.gz");
    EXPECT_EQ(file.content_type, "application/octet-stream");
    EXPECT_EQ(file.content, std::string(audio.begin(), audio.end()));
    EXPECT_EQ(parts.find("file0")->second.content_type, "audio/wav");
    EXPECT_EQ(parts.find("file0")->second.content, std::string("\x01\x02\x03"));
}

TEST_F(CurlTransport, MultipartPartsGoInTheOrderAdded) {
    drive::Driver d(real_network());
    web::Form form;
    // The file is added first, so a transport that wrote text fields before files would fail.
    // Sorted by name, the list would start with audio_upload_name, so sorting would show as well.
    form.add_file("file", "audio_file.gz", {'R', 'I', 'F', 'F'});
    form.add("room_name", "pub_charity").add("email_address", "a@b.c").add("audio_upload_name", "Unnamed").add("share", "1");
    web::Request r = client(d).post(server.url("/parts"), form);
    run_until_done(d, r);
    ASSERT_TRUE(r.succeeded()) << r.error();
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].part_order,
              (std::vector<std::string>{"file", "room_name", "email_address", "audio_upload_name", "share"}));
}

TEST_F(CurlTransport, HttpErrorStatusCarriesItsStatusLineAndBody) {
    drive::Driver d(real_network());
    web::Request r = client(d).get(server.url("/missing"));
    run_until_done(d, r);
    EXPECT_EQ(r.outcome(), Outcome::http_error);
    EXPECT_EQ(r.status(), 404);
    EXPECT_EQ(r.error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(r.text(), "no such page");
}

TEST_F(CurlTransport, LargeBodyReportsRisingProgress) {
    drive::Driver d(real_network());
    // The 4 MiB body needs the larger limit; under the text limit it is refused as too large.
    web::Request r = client(d).get(server.url("/big"), web::reply_limits::document);
    std::vector<float> progress;
    run_until_done(d, r, &progress);
    ASSERT_TRUE(r.succeeded()) << r.error();
    ASSERT_EQ(r.bytes().size(), big_size);
    // 1000 % 251 is 247, the value the server computes for that offset.
    EXPECT_EQ(r.bytes()[1000], static_cast<std::uint8_t>(1000 % 251));
    // Equal neighbours are allowed, as a frame may pass without new data.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    const auto between = std::count_if(progress.begin(), progress.end(), [](float p) { return p > 0 && p < 1; });
    EXPECT_GE(between, 3) << "progress must be seen part-way, not only at the end";
    EXPECT_EQ(progress.back(), 1.0f);
}

// A loopback port that is bound but not listening, so a connection to it is refused.
class ClosedPort {
public:
    // The port is left at zero, so the system picks a free one and getsockname reads it back. The
    // socket stays open until destruction, which keeps the port from being handed to someone else.
    // If either call fails, port() stays 0.
    ClosedPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port_ = ntohs(a.sin_port);
    }
    ~ClosedPort() { ::close(fd_); }
    int port() const { return port_; }

private:
    int fd_;
    int port_ = 0;
};

TEST(CurlTransportFailures, RefusedConnectionIsANetworkErrorWithCurlsText) {
    ClosedPort closed;
    ASSERT_NE(closed.port(), 0);
    drive::Driver d(real_network());
    web::Request r = client(d).post("http://127.0.0.1:" + std::to_string(closed.port()) + "/resources/notes", {{"a", "b"}});
    run_until_done(d, r);
    EXPECT_EQ(r.outcome(), Outcome::network_error);
    EXPECT_EQ(r.status(), 0);
    EXPECT_NE(r.error().find("127.0.0.1"), std::string::npos) << r.error();
    // Leaves out the first letter so that both "Connect" and "connect" match.
    EXPECT_NE(r.error().find("onnect"), std::string::npos) << r.error();
}

TEST(CurlTransportFailures, RefusesAddressesOtherThanHttp) {
    drive::Driver d(real_network());
    web::Request r = client(d).get("ftp://127.0.0.1/file");
    run_until_done(d, r);
    EXPECT_EQ(r.outcome(), Outcome::network_error);
    // The quoted scheme shows that the address itself was refused, rather than a connection to it
    // having failed.
    EXPECT_NE(r.error().find("\"ftp\""), std::string::npos) << r.error();
}

TEST_F(CurlTransport, AReplyPastItsLimitFailsWithoutBeingReadWhole) {
    struct Case {
        const char* path;
        std::size_t limit;
        bool taken;
    };
    const Case cases[] = {
        {"/big", web::reply_limits::text, false},        // its length is announced
        {"/endless", web::reply_limits::text, false},    // it never ends: only the limit stops it
        {"/big", big_size, true},
        {"/big", big_size - 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " limit " + std::to_string(c.limit));
        // A fresh driver for each case, all against the same server.
        drive::Driver d(real_network());
        web::Request r = client(d).get(server.url(c.path), c.limit);
        run_until_done(d, r);
        ASSERT_TRUE(r.done());
        EXPECT_EQ(r.succeeded(), c.taken) << r.error();
        if (!c.taken) {
            EXPECT_EQ(r.error(), "reply too large");
            // What had already arrived before the limit was hit is dropped as well.
            EXPECT_TRUE(r.bytes().empty());
        }
    }
}

// The client gives up after 1 s, while the server holds its answer for up to 5 s. Without the
// timeout, "late" would arrive within the 15 s wait and the request would succeed, failing the
// outcome check.
TEST_F(CurlTransport, StalledReplyEndsAfterTheConfiguredTimeout) {
    drive::Driver d(real_network(1));
    web::Request r = client(d).get(server.url("/stall"));
    run_until_done(d, r);
    EXPECT_EQ(r.outcome(), Outcome::network_error) << "no reply within the 1 s stall limit";
    EXPECT_FALSE(r.error().empty());
}

}  // namespace
