// The built runner opening the stats room against a learning platform on the loopback
// interface, whose past results the room draws as a graph that `dump` shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "tests/loopback_http.h"
#include "tests/runner/binary_run.h"

namespace {

namespace fs = std::filesystem;

// Answers the past-results request; every other request is refused.
class PastResultsPlatform {
public:
    // The handler is registered before the server starts, so the runner's first request already
    // finds it.
    PastResultsPlatform() {
        server_.Post("/resources/get_user_special_info", [](const httplib::Request& req, httplib::Response& res) {
            // The address arrives form-encoded, with @ as %40. The 403 branch means a graph can
            // only appear if the runner passed its user_email setting on in the request.
            if (req.body.find("user_email=ana%40example.org") == std::string::npos) {
                res.status = 403;
                return;
            }
            // The expected 30 minutes come from the first entry: 1830 / 60 = 30.5, cut to 30. The
            // second entry would give 31.
            res.set_content(R"({"data":[{"total_time_in_app":1830,"eye_contact":8,"volume":55,"hesitation":3,"pace":140},)"
                            R"({"total_time_in_app":1900,"eye_contact":6,"volume":60,"hesitation":2,"pace":150}]})",
                            "application/json");
        });
        server_.start();
    }
    ~PastResultsPlatform() {
        server_.stop();
    }
    std::string host() const { return server_.url(); }

private:
    test_http::LoopbackHttp server_;
};

// The space after each name ends it, so searching for "h2 " does not match a longer name that
// begins with h2.
std::string shown_names(const nlohmann::json& dump) {
    std::string out;
    for (const auto& o : dump["shown"]) out += o["name"].get<std::string>() + " ";
    return out;
}

// Slow: a run against a real host keeps pace with the wall clock.
TEST(SlowRunnerStatsRoom, DumpShowsTheGraphOfThePlatformsPastResults) {
    PastResultsPlatform platform;
    // The random suffix keeps runs that overlap on one machine out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("rostrava-stats-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    const std::string h = platform.host();
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the runner reads it.
    std::ofstream(dir / "config.json") << R"({"learning_platform_host": ")" << h << R"(", "media_host": ")" << h
                                       << R"(", "connectivity_test_url": ")" << h << R"(/"})";
    std::ofstream(dir / "stats.script") << "press open_awards\nwait 2\nexpect scene stats_room\nexpect shown h2\n"
                                           "expect text total_vr_time_txt \"Total time in VR: 30 minutes\"\ndump\n";
    const auto run = runner_test::rostrava("run --build standalone --config '" + (dir / "config.json").string() +
                                           "' --setting user_email=ana@example.org --script '" +
                                           (dir / "stats.script").string() + "'");
    // Removed before the first assertion, so a failed run leaves no folder behind.
    fs::remove_all(dir);
    ASSERT_EQ(run.status, 0) << run.err;

    const auto dump = nlohmann::json::parse(run.out);
    EXPECT_EQ(dump["scene"], "stats_room");
    const std::string shown = shown_names(dump);
    // "0" and "1" are the line segments, named by their index.
    for (const char* part : {"eye_contact ", "h2 ", "pointer(Clone) ", "pointerRed(Clone) ", "0 ", "1 "})
        EXPECT_NE(shown.find(part), std::string::npos) << part << " in " << shown;
    int markers = 0;
    std::vector<std::string> labels;
    for (const auto& o : dump["shown"]) {
        if (o["name"] == "pointerRed(Clone)") ++markers;
        if (o["name"] == "xLineNumber(Clone)") labels.push_back(o["text"]);
    }
    // Two results give two markers, and labels that count from 1.
    EXPECT_EQ(markers, 2);
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(dump["settings"]["user_visits_to_statsRoom"], 1);
}

}  // namespace
