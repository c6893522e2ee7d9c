// The README's shared slides: the loopback room server, a loopback learning platform (decks by
// room, recordings, feedback, and the bundles as the media host) and three `rostrava run`
// processes, recording on and their microphones fed from the sample speech.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <random>
#include <set>

#include "drive/script.h"
#include "platform/asset_bundles.h"
#include "platform/audio_files.h"
#include "tests/loopback_http.h"
#include "tests/platform/pdf_files.h"
#include "tests/platform/rooms/child_process.h"
#include "tests/runner/binary_run.h"

namespace {

namespace fs = std::filesystem;
using runner_test::BinaryOutcome;
using runner_test::read_file;

// Runs a shared-slides session of one host and two members against a loopback room server and a
// loopback HTTP server that plays the learning platform. The platform keeps what it is sent behind
// a mutex, and the test reads it back after the three processes have ended. The host must create
// the room before the first member starts, and that member must have joined before the second
// does. Each run's own output is checked as well, through the JSON dumps its script prints.
const std::string examples = std::string(ROSTRAVA_SOURCE_DIR) + "/examples/";

// What the platform was sent of live audio: each accepted upload's parts, by e-mail.
struct AudioUpload {
    std::string email;
    std::vector<std::string> part_bytes;
};

// Handlers run on the HTTP server's threads while the test thread reads the results, so the stored
// uploads, decks and ratings are touched only with `mutex_` held.
class Platform {
public:
    Platform() {
        server_.Post("/resources/shared_slides", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            // One address serves both directions: a request with a `slides` file stores the deck
            // for its room, replacing an earlier one, and a request without it asks for that
            // room's deck and gets 404 if there is none.
            if (req.has_file("slides")) {
                decks_[req.get_file_value("room_name").content] = req.get_file_value("slides").content;
                res.set_content("ok", "text/plain");
                return;
            }
            auto it = decks_.find(req.get_param_value("room_name"));
            if (it == decks_.end()) res.status = 404;
            else res.set_content(it->second, "application/pdf");
        });
        server_.Post("/resources/voice_recording", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            const std::string email = req.get_file_value("email_address").content;
            // `insert` reports true the first time an e-mail is seen, so each person's first
            // upload gets a 500 and is not recorded. With Ana, upload one is refused and upload
            // two is stored; a recording therefore reaches `audio_` only if the client sends
            // again.
            if (refused_.insert(email).second) {
                res.status = 500;
                return;
            }
            AudioUpload up{email, {}};
            // Parts are expected as file0, file1 and so on; reading stops at the first missing
            // number.
            for (int k = 0; req.has_file("file" + std::to_string(k)); ++k)
                up.part_bytes.push_back(req.get_file_value("file" + std::to_string(k)).content);
            audio_.push_back(std::move(up));
            res.set_content("ok", "text/plain");
        });
        server_.Post("/resources/feedback_questions", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"1":"How clear was the talk?","2":"Did you feel engaged?","3":"Was the message clear?",)"
                            R"("4":"Did the user connect with the audience?","5":"Do you want to learn more?"})",
                            "application/json");
        });
        server_.Post("/resources/submit_feedback_answers", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            ratings_.push_back(req.get_param_value("subject_email"));
            res.set_content("ok", "text/plain");
        });
        // httplib tries handlers in the order they were registered, so this catch-all must come
        // after the specific POST routes or it would answer for them.
        server_.Post(".*", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
        server_.Get(std::string(bundles::host_folder) + "(.*)", [](const httplib::Request& req, httplib::Response& res) {
            // The captured text after the host folder is the bundle's name: a request ending in
            // `x` is served from content/bundles/x.json. A name with a slash in it gets 404.
            const fs::path file = fs::path(ROSTRAVA_SOURCE_DIR) / "content/bundles" / (req.matches[1].str() + ".json");
            if (req.matches[1].str().find('/') != std::string::npos || !fs::exists(file)) {
                res.status = 404;
                return;
            }
            res.set_content(read_file(file), "application/octet-stream");
        });
        server_.Get(".*", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
        // Started last, so that no request can arrive before its route exists.
        server_.start();
    }
    // The server is declared first and so destroyed last; stopping it here keeps handlers from
    // using the mutex and containers after they are gone.
    ~Platform() { server_.stop(); }
    std::string host() const { return server_.url(); }
    // Returns a copy made under the lock, so the caller can go through it without holding the
    // mutex.
    std::vector<AudioUpload> audio() {
        std::lock_guard lock(mutex_);
        return audio_;
    }
    std::vector<std::string> ratings() {
        std::lock_guard lock(mutex_);
        return ratings_;
    }

private:
    test_http::LoopbackHttp server_;
    std::mutex mutex_;
    std::map<std::string, std::string> decks_;
    std::set<std::string> refused_;
    std::vector<AudioUpload> audio_;
    std::vector<std::string> ratings_;
};

struct Person {
    const char* name;
    const char* email;
};

// Starts one participant on its own thread, with the repository root as working folder so that
// relative paths in the scripts resolve from there. The configuration is shared, while the data
// folder is the person's own.
std::future<BinaryOutcome> run(const Person& p, const fs::path& folder, const std::string& script) {
    const std::string args = "run --build standalone --device daydream --config '" + (folder / "config.json").string() +
                             "' --data '" + (folder / p.name).string() + "' --setting user_entered_name_voip=" + p.name +
                             " --setting user_email=" + p.email + " --setting-int presentation_num=0 --script '" + script + "'";
    return std::async(std::launch::async, [args] {
        const fs::path cwd = ROSTRAVA_SOURCE_DIR;
        return runner_test::run_binary(ROSTRAVA_RUNNER, args, "", cwd);
    });
}

void expect_ran_to_its_end(const BinaryOutcome& r, const std::string& script) {
    const auto commands = drive::parse_script(read_file(script)).size();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(script + ": " + std::to_string(commands) + " commands ran to the end\n"), std::string::npos)
        << r.err;
}

// The dumps a run printed, in order.
std::vector<nlohmann::json> dumps(const std::string& out) {
    std::vector<nlohmann::json> found;
    std::size_t at = 0;
    // A dump opens with a brace at a line's end and closes with a brace alone on its line; nested
    // closing braces are indented and do not match. For a dump starting at 0 whose last newline
    // before the brace is at 10, twelve characters are taken, and the search goes on from 12.
    while ((at = out.find("{\n", at)) != std::string::npos) {
        std::size_t end = out.find("\n}\n", at);
        if (end == std::string::npos) break;
        // With exceptions off, malformed text yields a discarded value, which still counts as a
        // dump.
        found.push_back(nlohmann::json::parse(out.substr(at, end + 2 - at), nullptr, false));
        at = end + 2;
    }
    return found;
}

int shown_pages(const nlohmann::json& dump) {
    for (const auto& v : dump["pdf_viewers"])
        if (v["name"] == "SlideViewer") return v["pages"].get<int>();
    // No real page count is negative, so a missing viewer fails the comparison in the test.
    return -1;
}

TEST(SlowLiveSlidesExample, TheHostSharesTurnsRecordsAndIsRatedOnLoopbackServers) {
    rooms_test::RoomServer server(400);
    ASSERT_TRUE(server.ready()) << "the room server did not start (run scripts/setup for its packages)";
    Platform platform;
    const fs::path folder = fs::temp_directory_path() / ("rostrava-slides-" + std::to_string(std::random_device{}()));
    const Person host{"Ana", "ana@rostrava.example"}, bo{"Bo", "bo@rostrava.example"}, cy{"Cy", "cy@rostrava.example"};
    for (const Person& p : {host, bo, cy}) fs::create_directories(folder / p.name / "data");
    pdf_test::write_file(folder / "Ana/data/my_talk.pdf", pdf_test::pdf_text(4));
    const std::string h = platform.host();
    // One loopback address stands in for the platform, the media host, the product site and the
    // connectivity check, which is why the server has catch-all routes.
    std::ofstream(folder / "config.json") << R"({"room_service_url": ")" << server.url()
                                          << R"(", "learning_platform_host": ")" << h << R"(", "media_host": ")" << h
                                          << R"(", "product_site_host": ")" << h << R"(", "connectivity_test_url": ")" << h
                                          << R"(/", "voice_chat_recording": true})";
    const std::string host_script = examples + "live_slides_host.txt", member_script = examples + "live_slides_member.txt";
    auto host_run = run(host, folder, host_script);
    // The message is evaluated only on failure. It then waits for the host to end and uses up the
    // future, which is fine because the assertion leaves the test before the later `get`.
    ASSERT_TRUE(server.process().wait_for_line("created rostrava-slides", std::chrono::seconds(90))) << host_run.get().out;
    auto bo_run = run(bo, folder, member_script);
    ASSERT_TRUE(server.process().wait_for_line("joined rostrava-slides actor 2", std::chrono::seconds(90)));
    auto cy_run = run(cy, folder, member_script);
    // Each `get` waits for its process, so the uploads and ratings are complete when they are read
    // below.
    const BinaryOutcome results[] = {host_run.get(), bo_run.get(), cy_run.get()};
    expect_ran_to_its_end(results[0], host_script);
    for (std::size_t i : {1u, 2u}) expect_ran_to_its_end(results[i], member_script);
    for (const auto& r : results) {
        const auto d = dumps(r.out);
        ASSERT_EQ(d.size(), 2u) << r.out;
        // The host's PDF was made with four pages, and members must see the same number as the
        // host.
        EXPECT_EQ(shown_pages(d[0]), 4);
    }
    const auto audio = platform.audio();
    ASSERT_EQ(audio.size(), 3u);
    for (const auto& up : audio) {
        SCOPED_TRACE(up.email);
        ASSERT_FALSE(up.part_bytes.empty());
        // Length is summed over the parts, since one recording may be split. The total must exceed
        // 160000 frames, which is ten seconds at 16000 Hz.
        long long frames = 0;
        for (const auto& part : up.part_bytes) {
            const fs::path copy = folder / "part.wav";
            // The reader takes a path, so each part is written over the same file; the stream
            // closes here, before the header is read.
            std::ofstream(copy, std::ios::binary) << part;
            const auto info = engine::read_wav_info(copy);
            EXPECT_EQ(info.rate, 16000);
            EXPECT_EQ(info.channels, 1);
            frames += info.frames;
        }
        EXPECT_GT(frames, 16000 * 10);
    }
    // Both members rate the host, so the two entries are equal and their order of arrival does not
    // matter.
    EXPECT_EQ(platform.ratings(), (std::vector<std::string>{"ana@rostrava.example", "ana@rostrava.example"}));
    fs::remove_all(folder);
}

}  // namespace
