// The built runner, pointed at a learning platform on the loopback interface by its
// configuration, posting usage as a returning user's device does.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

#include "app/usage/room_table.h"
#include "tests/loopback_http.h"

namespace {

namespace fs = std::filesystem;

// A map sorts its keys and so loses the order of the fields; names keeps that order for the
// comparison.
struct Post {
    std::string path;
    std::vector<std::string> names;
    std::map<std::string, std::string> values;   // as sent, still URL-encoded
};

// Splits a form body at each & and each pair at its first =, without decoding. The body
// a=1&b=x%40y gives the names a, b and the values 1 and x%40y.
Post parse_post(const httplib::Request& req) {
    Post p{req.path, {}, {}};
    std::string_view body = req.body;
    while (!body.empty()) {
        const auto amp = body.find('&');
        const std::string_view pair = body.substr(0, amp);
        const auto eq = pair.find('=');
        p.names.emplace_back(pair.substr(0, eq));
        // A pair without = gets an empty value. If a name occurs twice, names lists it twice while
        // the map keeps the last value.
        p.values[p.names.back()] = eq == std::string_view::npos ? "" : std::string(pair.substr(eq + 1));
        // Without a further & the rest becomes empty, which ends the loop; otherwise it goes on
        // just past the separator.
        body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
    }
    return p;
}

// A learning platform that answers the totals request and takes every upload.
class Platform {
public:
    Platform() {
        server_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // The server handles requests on threads of its own while the test thread reads
                // the list, so both sides take the mutex. The inner block releases it before the
                // reply is built.
                std::lock_guard lock(mutex_);
                posts_.push_back(parse_post(req));
            }
            // The totals cover room 1 alone, so the run also shows that a room_data list shorter
            // than the room table is accepted.
            if (req.path == "/resources/get_user_info/2")
                res.set_content(R"({"total_app_sessions":7,"total_app_time":100.9,"room_data":[{"entries":3,"time":40}]})",
                                "application/json");
            else
                res.set_content("ok", "text/plain");
        });
        server_.start();
    }
    ~Platform() {
        // Has to come before the members are destroyed: posts_ and mutex_ are declared after
        // server_ and go first, and a request still being handled would use them.
        server_.stop();
    }
    std::string host() const { return server_.url(); }
    // Returns copies made under the lock, so callers can sort and read them while the server goes
    // on receiving.
    std::vector<Post> posts_to(const std::string& path) {
        std::lock_guard lock(mutex_);
        std::vector<Post> out;
        std::copy_if(posts_.begin(), posts_.end(), std::back_inserter(out), [&](const Post& p) { return p.path == path; });
        return out;
    }

private:
    test_http::LoopbackHttp server_;
    std::mutex mutex_;
    std::vector<Post> posts_;
};

// Slow: a run against real hosts keeps pace with the wall clock.
TEST(SlowRunnerUsageUpload, PostsRunningTotalsEveryFiveSecondsOfGameTimeToTheConfiguredHost) {
    Platform platform;
    // The random suffix keeps runs at the same time on one machine out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("rostrava-usage-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    const std::string h = platform.host();
    // Each configured address points at the loopback server, which answers whatever is posted to
    // it. The stream is a temporary that closes at the end of the statement, so the file is
    // complete before the runner reads it.
    std::ofstream(dir / "config.json") << R"({"learning_platform_host": ")" << h << R"(", "media_host": ")" << h
                                       << R"(", "product_site_host": ")" << h << R"(", "connectivity_test_url": ")" << h
                                       << R"(/", "survey_status_url": ")" << h << R"(/status", "survey_upload_url": ")" << h
                                       << R"(/upload"})";
    // 16 s take in the ticks at 5, 10 and 15 s and end well before the one at 20 s. The expect
    // line makes the script check the scene it ends in.
    std::ofstream(dir / "usage.script") << "wait 16\nexpect scene intro_scene\n";
    // The single quotes keep the shell from splitting paths with spaces; a path must not contain a
    // single quote itself.
    const std::string command = std::string("'") + ROSTRAVA_RUNNER + "' run --config '" + (dir / "config.json").string() +
                                "' --setting user_email=ana@example.org --script '" + (dir / "usage.script").string() +
                                "' >'" + (dir / "out").string() + "' 2>&1";
    const int raw = std::system(command.c_str());
    // system returns a wait status, and the exit code may be read from it only if the process
    // ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);

    ASSERT_EQ(platform.posts_to("/resources/get_user_info/2").size(), 1u);
    auto uploads = platform.posts_to("/resources/update_user_info");
    // Ticks at 5, 10 and 15 s.
    ASSERT_EQ(uploads.size(), 3u);
    std::vector<std::string> expected = {"user_email", "app_sessions", "app_time"};
    for (int n = 1; n <= usage::num_rooms; ++n) {
        expected.push_back("room_num" + std::to_string(n));
        expected.push_back("room_time" + std::to_string(n));
    }
    auto app_time = [](const Post& p) { return std::stoi(p.values.at("app_time")); };
    // Sorts by reported time, since requests handled on several threads need not be stored in the
    // order they were sent.
    std::sort(uploads.begin(), uploads.end(), [&](const Post& a, const Post& b) { return app_time(a) < app_time(b); });
    for (std::size_t i = 0; i < uploads.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(uploads[i].names, expected);
        // The values are still form-encoded, so the @ shows as %40.
        EXPECT_EQ(uploads[i].values.at("user_email"), "ana%40example.org");
        // The 7 stored sessions and this run.
        EXPECT_EQ(uploads[i].values.at("app_sessions"), "8");
        EXPECT_EQ(uploads[i].values.at("room_num1"), "4") << "the platform's 3 visits of the start scene and this one";
        // Seconds since the start on top of the platform's 100: 5 s apart, tick after tick.
        EXPECT_EQ(app_time(uploads[i]), 100 + 5 * static_cast<int>(i + 1));
    }
    // Not reached when an ASSERT fails; the folder then stays, with the runner's output in the
    // file out.
    fs::remove_all(dir);
}

}  // namespace
