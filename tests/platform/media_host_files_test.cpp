// The simulated media host's lesson videos and narrations, made from the content folder's table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "drive/driver.h"
#include "host/host.h"
#include "platform/audio_files.h"
#include "platform/sim/media_host_files.h"
#include "platform/video.h"

namespace {

// Fetches the media through the same configured media_host address for the player and the web
// client, so the files are checked as served and not as read from disk.
TEST(MediaHostFiles, TheLessonVideosHaveTheirLengthsAndTheNarrationsDecode) {
    drive::Driver d;
    auto& player = d.load_fixture<engine::VideoPlayer>("player");
    struct Case { const char* path; std::int64_t ms; };
    const Case videos[] = {{"/app_media/int/scenario/int_sce_clip9.mp4", 20000},
                           {"/app_media/mws/mws-saying-no-6.mp4", 43000},
                           {"/app_media/mws/mws-saying-angry-customer-2.mp4", 50000}};
    for (const Case& c : videos) {
        SCOPED_TRACE(c.path);
        player.load(d.rt().config().media_host + c.path);
        // The length is read only once the player reports ready, and a load that never gets there
        // ends the test here.
        ASSERT_TRUE(d.run_until([&] { return player.state() == engine::VideoState::ready; }, 1));
        EXPECT_EQ(player.length_ms(), c.ms);
    }
    web::Request narration = d.rt().service<web::Client>().get(d.rt().config().media_host + "/app_media/audio/audio_lake.mp3",
                                                                web::reply_limits::document);
    ASSERT_TRUE(d.run_until([&] { return narration.done(); }, 1));
    const engine::ClipResult clip = engine::decode_mp3(narration.bytes(), "lake");
    ASSERT_TRUE(clip) << clip.error;
    // MP3 audio comes in whole frames, about 26 ms each at 44.1 kHz, so the length can miss 10 s
    // by a little.
    EXPECT_NEAR(clip.clip->length(), 10, 0.05);
}

TEST(MediaHostFiles, ABadTableStopsTheStartNamingTheFile) {
    drive::Driver scratch;   // for a temporary folder
    const auto content = scratch.working_directory() / "content";
    std::filesystem::create_directories(content);
    std::filesystem::copy_file(host::installed_content_folder() / "resources.json", content / "resources.json");
    struct Case { const char* table; const char* says; };
    // In order: an entry without its length, a path without the leading slash, a length over the
    // limit, and text that is not JSON at all.
    const Case cases[] = {
        {R"({"videos": [{"path": "/a.mp4"}]})", "seconds"},
        {R"({"videos": [{"path": "a.mp4", "seconds": 3}]})", "does not start with /"},
        {R"({"narrations": [{"path": "/a.mp3", "seconds": 1e9}]})", "at most"},
        {"{not json", "media_host.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        std::filesystem::remove(content / "media_host.json");
        // The stream is a temporary, closed at the end of this statement, so the table is fully on
        // disk before the host starts.
        std::ofstream(content / "media_host.json") << c.table;
        try {
            host::Host h(host::Options{.content_folder = content});
            // Reached only if the constructor did not throw. It records a failure without leaving
            // the loop, so the remaining tables are still tried.
            ADD_FAILURE() << "started";
        } catch (const host::StartError& e) {
            // The message has to carry the full path as well as the reason, so that whoever edits
            // the table knows which file to open.
            EXPECT_NE(std::string(e.what()).find((content / "media_host.json").string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
