/*
 * Runs the web client in a simulated frame loop and checks when requests finish and what they
 * report. A test puts replies on the driver's scripted server, or bytes in a local file, sends a
 * request, then advances frames or seconds and reads the request's outcome, status, error and
 * body. Routes go in before the send, and frames must run after it, because a request is still
 * pending in the frame that sends it. The last part turns to the server itself: what it records of
 * a request and which reply it picks. Each test builds its own driver, so routes and recorded
 * requests don't carry over.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/web.h"
#include "drive/driver.h"

namespace {

using web::Outcome;
using web::sim::Response;

// Sends a request from a step routine and notes what it saw when the request finished.
struct Sender : engine::Component {
    std::string url;
    web::Form form;
    web::Request sent;
    // Stays 0 until the routine resumes. Tests run a frame before sending, so that a real resume
    // frame can be told from this start value.
    std::uint64_t resumed_at = 0;
    std::string seen_text;

    // An empty form makes this a GET, any field makes it a POST. The request is kept in a member,
    // not a local, so a test can copy it while the routine is suspended at the await.
    engine::Routine send_and_wait() {
        sent = form.fields().empty() ? service<web::Client>().get(url) : service<web::Client>().post(url, form);
        co_await sent;
        resumed_at = time().frame;
        seen_text = sent.text();
    }
};

web::Client& client(drive::Driver& d) { return d.rt().service<web::Client>(); }

// The limit is inclusive: a body of exactly the limit is taken and one byte more fails. The same
// holds for replies read from local files.
TEST(WebClient, AReplyPastTheRequestsLimitFailsAsTooLarge) {
    struct Case {
        const char* what;
        std::size_t body;
        std::size_t limit;
        bool local_file;
        bool taken;
    };
    constexpr std::size_t text = web::reply_limits::text;
    const Case cases[] = {
        {"at the default limit", text, text, false, true},
        {"a byte past the default limit", text + 1, text, false, false},
        {"a file-sized limit", text + 1, web::reply_limits::document, false, true},
        {"a local file past the limit", text + 1, text, true, false},
        {"a local file at the limit", text, text, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drive::Driver d;
        std::string url = "https://host.example/reply";
        if (c.local_file) {
            url = "file://" + (d.data_folder() / "reply.bin").string();
            // An output stream doesn't create folders, so the folder has to exist before the file
            // is opened.
            std::filesystem::create_directories(d.data_folder());
            // The stream is a temporary: it is flushed and closed at the end of this statement,
            // before the request below reads the file.
            std::ofstream(d.data_folder() / "reply.bin", std::ios::binary) << std::string(c.body, 'x');
        } else {
            d.web().on_get("/reply", Response::text(std::string(c.body, 'x')));
        }
        web::Request r = client(d).get(url, c.limit);
        d.run_until([&] { return r.done(); }, 1);
        // Stops the test if the wait ended with the request still pending, since the checks below
        // mean nothing before it is done.
        ASSERT_TRUE(r.done());
        EXPECT_EQ(r.succeeded(), c.taken) << r.error();
        // A reply that is too large leaves no bytes at all, not a body cut off at the limit.
        EXPECT_EQ(r.bytes().size(), c.taken ? c.body : 0u);
        if (!c.taken) {
            EXPECT_EQ(r.error(), "reply too large");
        }
    }
}

TEST(WebClient, NeverFinishesInTheFrameThatSendsIt) {
    drive::Driver d;
    d.web().on_get("/a", Response::text("hello"));
    d.run_frames(1);
    web::Request r = client(d).get("https://host.example/a");
    EXPECT_FALSE(r.done());
    EXPECT_EQ(r.outcome(), Outcome::pending);
    EXPECT_EQ(r.text(), "");
    d.run_frames(1);
    ASSERT_TRUE(r.done());
    EXPECT_TRUE(r.succeeded());
    EXPECT_EQ(r.status(), 200);
    EXPECT_EQ(r.text(), "hello");
    EXPECT_EQ(r.progress(), 1.0f);
}

// A transport that answers inside start(), as a badly behaved back-end might.
struct Eager : web::Transport {
    void start(std::shared_ptr<web::Transfer> t) override { t->succeed(200, {'x'}); }
    void poll() override {}
};

TEST(WebClient, HoldsBackAnAnswerGivenWithinTheSendingFrame) {
    drive::Driver d;
    // The request below goes through the client returned here, which owns the eager transport, and
    // not through the client() helper.
    auto eager = web::Client::install(d.rt(), std::make_shared<Eager>());
    d.run_frames(1);
    // Sent inside the pump step, before the client's pump runs in that frame.
    web::Request r;
    // The pump runs in both frames below, so the valid() check keeps it to one send. Without it
    // the second frame would replace r with a fresh, unfinished request.
    d.rt().add_pump([&] {
        if (!r.valid()) r = eager->get("https://host.example/x");
    });
    d.run_frames(1);
    EXPECT_FALSE(r.done()) << "the pump of the sending frame must not publish it";
    d.run_frames(1);
    EXPECT_TRUE(r.done());
    EXPECT_EQ(r.text(), "x");
}

// With a latency of three frames and a send in frame F, the routine is still waiting after F + 2
// and resumes in F + 3.
TEST(WebClient, AwaitingResumesTheRoutineInTheFrameItFinishes) {
    drive::Driver d;
    d.web().on_post("/resources/notes", Response::text("my notes").after_frames(3));
    auto& s = d.load_fixture<Sender>("sender", [](Sender& s) {
        s.url = "https://lp.example/resources/notes";
        // The field makes the sender post, which the route above needs.
        s.form = {{"user_email", "a@b.c"}};
    });
    d.run_frames(1);
    const auto sent_at = d.rt().time().frame;
    s.start(s.send_and_wait());
    d.run_frames(2);
    EXPECT_EQ(s.resumed_at, 0u);
    d.run_frames(1);
    EXPECT_EQ(s.resumed_at, sent_at + 3);
    EXPECT_EQ(s.seen_text, "my notes");
}

TEST(WebClient, RequestOutlivesTheObjectThatSentIt) {
    drive::Driver d;
    d.web().on_post("/resources/update_user_info", Response::text("ok").after_seconds(0.5f));
    auto& s = d.load_fixture<Sender>("sender", [](Sender& s) {
        s.url = "https://lp.example/resources/update_user_info";
        s.form = {{"user_email", "a@b.c"}};
    });
    d.run_frames(1);
    s.start(s.send_and_wait());
    // Starting the routine runs it up to its await, so the request is already there to copy. The
    // copy keeps it reachable once the sender is destroyed.
    web::Request kept = s.sent;
    bool told = false;
    kept.then([&] { told = true; });
    d.rt().destroy(s.object());
    // One second is well past the reply's half second, so the request finishes after its sender
    // has gone.
    d.run_for(1.0f);
    EXPECT_TRUE(kept.done());
    EXPECT_TRUE(kept.succeeded());
    EXPECT_TRUE(told);
    EXPECT_EQ(d.web().count("/resources/update_user_info"), 1u);
    EXPECT_TRUE(d.errors().empty());
}

TEST(WebClient, ThenRunsInThePumpOfTheFinishingFrameAndAtOnceWhenDone) {
    drive::Driver d;
    d.web().on_get("/a", Response::text("x").after_frames(2));
    web::Request r = client(d).get("https://h/a");
    std::vector<std::uint64_t> calls;
    r.then([&] { calls.push_back(d.rt().time().frame); });
    d.run_frames(2);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], d.rt().time().frame);
    // No frame runs between this call and the size check, so the second entry can only have come
    // from inside then().
    r.then([&] { calls.push_back(0); });
    EXPECT_EQ(calls.size(), 2u);
}

TEST(WebClient, CallbacksOfUnfinishedRequestsGoWithTheClient) {
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    {
        drive::Driver d;
        // A latency of 100 frames against the 2 run below keeps the request unfinished when the
        // driver goes.
        d.web().on_get("/slow", Response::text("x").after_frames(100));
        web::Request r = client(d).get("https://h/slow");
        // The callback holds its own request, as a component checking the outcome does.
        r.then([r, held] { (void)r; });
        // Leaves the callback's copy as the sole owner, so the weak pointer expires exactly when
        // the callback is destroyed.
        held.reset();
        d.run_frames(2);
        ASSERT_FALSE(r.done());
    }
    EXPECT_TRUE(watch.expired());
}

TEST(WebClient, TellsNetworkErrorsFromHttpErrorsWithTheirTexts) {
    drive::Driver d;
    d.web().on_post("/down", Response::network_failure("Could not resolve host: lp.example"));
    // The second argument is the body. It comes back through text(), while error() holds the
    // status line.
    d.web().on_post("/broken", Response::status(500, "trace"));
    web::Request down = client(d).post("https://lp.example/down", {{"a", "1"}});
    web::Request broken = client(d).post("https://lp.example/broken", {{"a", "1"}});
    web::Request missing = client(d).get("https://lp.example/nowhere");
    d.run_frames(1);

    EXPECT_EQ(down.outcome(), Outcome::network_error);
    EXPECT_EQ(down.error(), "Could not resolve host: lp.example");
    EXPECT_EQ(down.status(), 0);
    EXPECT_TRUE(down.failed());

    EXPECT_EQ(broken.outcome(), Outcome::http_error);
    EXPECT_EQ(broken.error(), "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(broken.status(), 500);
    EXPECT_EQ(broken.text(), "trace") << "an error reply keeps its body";

    EXPECT_EQ(missing.outcome(), Outcome::http_error);
    EXPECT_EQ(missing.error(), "HTTP/1.1 404 Not Found") << "an unrouted request gets a 404";
}

TEST(WebClient, ProgressRampsOverTheLatency) {
    drive::Driver d;
    d.web().on_get("/big", Response::bytes(std::vector<std::uint8_t>(1000, 7)).after_seconds(1.0f).with_progress());
    web::Request r = client(d).get("https://media.example/big");
    EXPECT_EQ(r.progress(), 0.0f);
    d.run_for(0.5f);
    // Half of the one second latency has passed. The tolerance allows for time moving in whole
    // frames.
    EXPECT_NEAR(r.progress(), 0.5f, 0.02f);
    EXPECT_FALSE(r.done());
    d.run_for(0.25f);
    EXPECT_NEAR(r.progress(), 0.75f, 0.02f);
    // Brings the total to 1.05 s, just past the latency.
    d.run_for(0.3f);
    EXPECT_TRUE(r.done());
    EXPECT_EQ(r.progress(), 1.0f);
    EXPECT_EQ(r.bytes().size(), 1000u);
}

TEST(WebServer, RecordsFieldsInOrderAndFilePartsWithTheirBytes) {
    drive::Driver d;
    web::Form form{{"room_name", "pub_1"}, {"email_address", "a+b@c.d"}};
    // The file is added between text fields so that a change of order would show. It also turns
    // the form into multipart; the notes request below has no file and goes URL-encoded.
    form.add_file("file", "audio_file.gz", {1, 2, 3});
    form.add("share", "0");
    // No route is set and the returned requests are dropped, yet the server still records both.
    client(d).post("https://lp.example/resources/voice_recording", form);
    client(d).post("https://lp.example/resources/notes?x=1", {{"user_email", "e"}, {"user_code", ""}});
    d.run_frames(1);

    ASSERT_EQ(d.web().requests().size(), 2u);
    const auto& upload = d.web().requests()[0];
    EXPECT_EQ(upload.method, web::Method::post);
    EXPECT_EQ(upload.encoding, web::Encoding::multipart);
    EXPECT_EQ(upload.host, "lp.example");
    EXPECT_EQ(upload.field_names(), (std::vector<std::string>{"room_name", "email_address", "share"}));
    EXPECT_EQ(upload.part_names, (std::vector<std::string>{"room_name", "email_address", "file", "share"}));
    ASSERT_NE(upload.file("file"), nullptr);
    EXPECT_EQ(upload.file("file")->file_name, "audio_file.gz");
    EXPECT_EQ(upload.file("file")->content_type, "application/octet-stream");
    EXPECT_EQ(upload.file("file")->bytes, (std::vector<std::uint8_t>{1, 2, 3}));

    // The request was sent with a query string, which the path lookup ignores.
    const auto notes = d.web().requests_to("/resources/notes");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].encoding, web::Encoding::url_encoded);
    // A field with an empty value is still sent, so it counts as present.
    EXPECT_TRUE(notes[0].has_field("user_code"));
    EXPECT_EQ(notes[0].field("user_email"), "e");
    EXPECT_EQ(d.web().count("https://other.example/resources/notes"), 0u);
}

TEST(WebServer, RoutesByMethodAndPreferHostRoutesAndRepliesInTurn) {
    drive::Driver d;
    d.web().on_get("/x", Response::text("any host"));
    // Added after the route for any host and still preferred, so the order of registration doesn't
    // decide.
    d.web().on_get("https://media.example/x", Response::text("media"));
    d.web().on_post("/q", {Response::text("1"), Response::text("2"), Response::status(404)});
    auto a = client(d).get("https://lp.example/x");
    auto b = client(d).get("https://media.example/x");
    auto c = client(d).post("https://lp.example/x", {{"k", "v"}});
    std::vector<web::Request> q;
    // Four posts meet three replies: 0 gets "1", 1 gets "2", 2 gets the 404 and 3 gets that 404
    // again.
    for (int i = 0; i < 4; ++i) q.push_back(client(d).post("https://lp.example/q", {{"n", std::to_string(i)}}));
    d.run_frames(1);
    EXPECT_EQ(a.text(), "any host");
    EXPECT_EQ(b.text(), "media");
    EXPECT_EQ(c.status(), 404) << "a POST does not match a GET route";
    EXPECT_EQ(q[0].text(), "1");
    EXPECT_EQ(q[1].text(), "2");
    EXPECT_EQ(q[2].status(), 404);
    EXPECT_EQ(q[3].status(), 404) << "the last reply repeats";
}

TEST(WebClient, ReadsLocalFilesThroughFileAddresses) {
    drive::Driver d;
    const auto path = d.data_folder() / "clip.mp3";
    std::ofstream(path, std::ios::binary) << "ID3\x01";
    web::Request ok = client(d).get("file://" + path.string());
    web::Request gone = client(d).get("file://" + (d.data_folder() / "none.mp3").string());
    // A local file waits for a frame too, just as a reply from the server does.
    EXPECT_FALSE(ok.done());
    d.run_frames(1);
    EXPECT_TRUE(ok.succeeded());
    EXPECT_EQ(ok.text(), "ID3\x01");
    EXPECT_EQ(gone.outcome(), Outcome::network_error);
    EXPECT_NE(gone.error().find("none.mp3"), std::string::npos);
    EXPECT_TRUE(d.web().requests().empty()) << "local files never reach the server";
}

}  // namespace
