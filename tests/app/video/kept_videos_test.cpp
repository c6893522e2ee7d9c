/*
 * Checks that a room's video is fetched once, kept as a local file and played from there on later
 * visits. The RoomVideo tests go through real room scenes, while the KeptVideo tests call the keep
 * routine directly through a small component and look at its outcome, progress and log. A copy
 * counts only once it is complete: failed, refused and interrupted transfers must leave no file
 * and load nothing. The simulated web counts requests, which shows whether a visit used the copy
 * or the network.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/video/kept_videos.h"
#include "app/video/room_videos.h"
#include "platform/config.h"
#include "drive/driver.h"

namespace {

namespace fs = std::filesystem;
using web::sim::Response;

std::vector<std::uint8_t> video_bytes(std::string_view tag) { return {tag.begin(), tag.end()}; }

// Gives an empty string for a file that cannot be opened, so a missing copy fails the comparison
// with its expected content.
std::string file_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder that does not exist counts as empty, because iterating over it would throw. The order
// of the names is unspecified, so the tests compare at most one.
std::vector<std::string> files_in(const fs::path& folder) {
    std::vector<std::string> names;
    if (fs::exists(folder))
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    return names;
}

TEST(KeptName, IsTheAddressLastPartWithoutQueryAndRefusesNamesOfNoFile) {
    struct Case {
        const char* address;
        std::optional<std::string> name;
    };
    const Case cases[] = {
        {"https://media.test/app_media/theatre_video3.mp4", "theatre_video3.mp4"},
        {"https://media.test/a/b/clip.mp4?token=abc/def", "clip.mp4"},
        {"https://media.test/clip.mp4#t=30", "clip.mp4"},
        {"  https://media.test/clip.mp4\n", "clip.mp4"},
        {"clip.mp4", "clip.mp4"},
        {"https://media.test/videos/", std::nullopt},
        {"https://media.test/videos/.", std::nullopt},
        {"https://media.test/videos/..", std::nullopt},
        {"https://media.test/videos/..?x=1", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(video::kept_name(c.address), c.name) << c.address;
}

// The three rooms whose video starts by itself.
struct Room {
    const char* scene;
    const char* video_path;
};
constexpr Room rooms[] = {
    {"pub_charity", "/app_media/wedding_room_v3.mp4"},
    {"theatre", "/app_media/theatre_video3.mp4"},
    {"qnt_pavilion", "/app_media/company/quintera/pavilion_video2.mp4"},
};

// Built from the configured media host, so the simulated reply is registered for the same address
// the room asks for.
std::string address_of(drive::Driver& d, const Room& room) { return d.rt().config().media_host + room.video_path; }

engine::VideoPlayer& room_player(drive::Driver& d) { return *d.get<engine::VideoPlayer>("scrMedia2"); }

TEST(RoomVideo, FirstVisitKeepsTheVideoAndTheSecondPlaysTheKeptCopyWithoutATransfer) {
    for (const auto& room : rooms) {
        drive::Driver d;
        const std::string address = address_of(d, room);
        // The scene name serves as content, which ties each copy to its room. The delay of one
        // second leaves time to see the loading sign before playback.
        d.web().on_get(address, Response::bytes(video_bytes(room.scene)).after_seconds(1));
        const fs::path copy = video::kept_folder(d.rt()) / fs::path(room.video_path).filename();

        d.load(room.scene);
        EXPECT_TRUE(d.shown("loading_video")) << room.scene;
        ASSERT_TRUE(d.run_until([&] { return room_player(d).is_playing(); }, 3)) << room.scene;
        EXPECT_FALSE(d.shown("loading_video"));
        EXPECT_EQ(file_text(copy), room.scene);
        EXPECT_EQ(room_player(d).address(), "file://" + copy.string());
        EXPECT_EQ(files_in(copy.parent_path()).size(), 1u) << "only the copy, no temporary file";

        // Leaves and comes back, so the room starts anew within the same driver and finds the data
        // folder as the first visit left it.
        d.load("main_room_1");
        d.load(room.scene);
        EXPECT_TRUE(d.shown("loading_video"));
        ASSERT_TRUE(d.run_until([&] { return room_player(d).is_playing(); }, 1)) << room.scene;
        EXPECT_FALSE(d.shown("loading_video"));
        EXPECT_EQ(room_player(d).address(), "file://" + copy.string());
        // Still the one request of the first visit; the second visit played from the file.
        EXPECT_EQ(d.web().count(address), 1u) << room.scene;
        EXPECT_TRUE(d.errors().empty());
    }
}

TEST(RoomVideo, AFailedOrInterruptedTransferKeepsNothingAndTheNextVisitFetchesAgain) {
    // One row per way a transfer can end without a full file. logged is checked only where the
    // test stays in the room, so the last row leaves it empty.
    struct Case {
        const char* what;
        Response reply;
        bool leave_mid_transfer;
        const char* logged;
    };
    const Case cases[] = {
        {"not found", Response::status(404), false, "404 Not Found"},
        {"connection refused", Response::network_failure(), false, "Connection refused"},
        {"room left during the transfer", Response::bytes(video_bytes("whole")).after_seconds(5).with_progress(), true,
         ""},
    };
    for (const auto& c : cases) {
        drive::Driver d;
        const Room& room = rooms[1];
        const std::string address = address_of(d, room);
        d.web().on_get(address, c.reply);
        d.load(room.scene);
        if (c.leave_mid_transfer) {
            d.run_for(1);
            d.load("main_room_1");
            // The reply takes 5 s and 1 s had passed, so this run goes beyond the moment the
            // transfer would have finished. A transfer still alive would have left its file by
            // then.
            d.run_for(6);
        } else {
            d.run_for(1);
            // The loading sign goes away on failure too, so the viewer is not left with it for
            // good.
            EXPECT_FALSE(d.shown("loading_video")) << c.what;
            EXPECT_EQ(room_player(d).state(), engine::VideoState::not_ready) << c.what;
            EXPECT_EQ(room_player(d).address(), "") << c.what;
            EXPECT_TRUE(d.log().contains(c.logged)) << c.what;
        }
        EXPECT_TRUE(files_in(video::kept_folder(d.rt())).empty()) << c.what;
        EXPECT_TRUE(d.errors().empty()) << c.what;

        // Replaces the reply that failed, so the second visit can succeed if it asks again.
        d.web().on_get(address, Response::bytes(video_bytes("second try")));
        d.load(room.scene);
        ASSERT_TRUE(d.run_until([&] { return room_player(d).is_playing(); }, 1)) << c.what;
        // One request per visit: the failure was not remembered as a kept copy.
        EXPECT_EQ(d.web().count(address), 2u) << c.what;
    }
}

}  // namespace

namespace {

// A caller of the keep routine, as a room script would be: it waits for the routine's end and
// records the progress it was told.
class KeepCaller : public engine::Component {
public:
    engine::Ref<engine::VideoPlayer> player;
    std::string address;
    // Held as a member so that it lives through the wait in run and can still be asked for its
    // outcome afterwards. It is empty until the first fetch has started.
    std::optional<video::KeptVideo> keep;
    std::vector<int> progress_seen;
    bool ended = false;

    // Does not wait: the routine goes on over the following frames, and ended tells when it is
    // through.
    void fetch() { start(run()); }

private:
    engine::Routine run() {
        // Builds a new object for each fetch, so no outcome or progress of an earlier one carries
        // over.
        keep.emplace(address);
        // Progress comes as a fraction and is stored as a whole percentage cut down, so 0.999 is
        // recorded as 99.
        co_await keep->fetch_and_load(*this, player, [this](float p) { progress_seen.push_back(static_cast<int>(p * 100)); });
        ended = true;
    }
};

// The members depend on their order: player and caller are loaded into d, and the setup of caller
// uses player.
struct KeepFixture {
    drive::Driver d;
    engine::VideoPlayer& player = d.load_fixture<engine::VideoPlayer>("player");
    KeepCaller& caller = d.load_fixture<KeepCaller>("caller", [this](KeepCaller& c) { c.player = player; });

    // Resets the caller, starts the routine and runs frames until it ends or 10 s have passed. The
    // flags must be cleared before the start, or an earlier fetch would end the wait at once.
    video::KeepOutcome fetch(const std::string& address) {
        caller.address = address;
        caller.ended = false;
        caller.progress_seen.clear();
        caller.fetch();
        d.run_until([&] { return caller.ended; }, 10);
        return caller.keep->outcome();
    }
};

constexpr const char* halvorn_video = "https://media.test/app_media/company/halvorn/hv_board_room_high_quality.mp4";

TEST(KeptVideo, ReportsTransferProgressEachFrameThenFindsTheCopyAtOnce) {
    KeepFixture f;
    f.d.web().on_get(halvorn_video, Response::bytes(video_bytes("board room")).after_seconds(1).with_progress());
    EXPECT_EQ(f.fetch(halvorn_video), video::KeepOutcome::written);
    EXPECT_GE(f.caller.progress_seen.size(), 60u);   // one report a frame for about a second
    EXPECT_EQ(f.caller.progress_seen.front(), 0);
    // Progress may stand still between frames but never go back.
    EXPECT_TRUE(std::is_sorted(f.caller.progress_seen.begin(), f.caller.progress_seen.end()));
    EXPECT_GT(f.caller.progress_seen.back(), 90);
    EXPECT_EQ(f.caller.keep->progress(), 1.0f);
    const fs::path copy = video::kept_folder(f.d.rt()) / "hv_board_room_high_quality.mp4";
    EXPECT_EQ(f.player.address(), "file://" + copy.string());

    // The spaces and the query differ from the first address, yet both give the same file name, so
    // the copy is found.
    EXPECT_EQ(f.fetch("  " + std::string(halvorn_video) + "?session=2 "), video::KeepOutcome::found);
    // A copy found on disk reports once, as complete, where a transfer reports frame by frame.
    EXPECT_EQ(f.caller.progress_seen, std::vector<int>{100});
    EXPECT_EQ(f.d.web().count(halvorn_video), 1u);
    EXPECT_TRUE(f.caller.keep->loaded());
}

TEST(KeptVideo, ALeftoverTemporaryFileIsNeverTakenForTheCopy) {
    KeepFixture f;
    const fs::path folder = video::kept_folder(f.d.rt());
    fs::create_directories(folder);
    // Stands for a transfer cut off in an earlier run. The .part ending is what tells it from a
    // finished copy.
    std::ofstream(folder / "hv_board_room_high_quality.mp4.part") << "cut sh";
    f.d.web().on_get(halvorn_video, Response::bytes(video_bytes("complete video")));
    EXPECT_EQ(f.fetch(halvorn_video), video::KeepOutcome::written);
    EXPECT_EQ(file_text(folder / "hv_board_room_high_quality.mp4"), "complete video");
    // The leftover has been replaced or renamed away, so the folder holds the finished copy alone.
    EXPECT_EQ(files_in(folder), std::vector<std::string>{"hv_board_room_high_quality.mp4"});
}

TEST(KeptVideo, FailuresLoadNothingAndSayWhy) {
    struct Case {
        const char* what;
        std::string address;
        video::KeepOutcome outcome;
        // Tells a failed transfer from an address refused for its name: the refused ones must not
        // cause a request at all.
        bool requested;
    };
    const Case cases[] = {
        {"transfer fails", halvorn_video, video::KeepOutcome::failed, true},
        {"address ends in a folder", "https://media.test/app_media/company/halvorn/", video::KeepOutcome::refused, false},
        {"address climbs a folder", "https://media.test/app_media/..", video::KeepOutcome::refused, false},
    };
    for (const auto& c : cases) {
        KeepFixture f;
        f.d.web().on_get(c.address, Response::status(500));
        EXPECT_EQ(f.fetch(c.address), c.outcome) << c.what;
        EXPECT_FALSE(f.caller.keep->loaded()) << c.what;
        EXPECT_EQ(f.player.address(), "") << c.what;
        EXPECT_EQ(f.d.web().requests().size(), c.requested ? 1u : 0u) << c.what;
        EXPECT_TRUE(files_in(video::kept_folder(f.d.rt())).empty()) << c.what;
        // Checks that something was logged, whatever the wording, so no failure passes silently.
        EXPECT_FALSE(f.d.log().entries().empty()) << c.what;
    }
}

TEST(KeptVideo, AFolderThatCannotBeWrittenLeavesNoCopyAndLogsAnError) {
    KeepFixture f;
    fs::create_directories(f.d.data_folder());
    // A plain file takes the folder's path, so creating the folder fails whatever rights the user
    // has. Its parent has to exist first for this write to work.
    std::ofstream(video::kept_folder(f.d.rt())) << "a file where the folder belongs";
    f.d.web().on_get(halvorn_video, Response::bytes(video_bytes("video")));
    // The reply itself is good, so the failure comes from the disk side alone.
    EXPECT_EQ(f.fetch(halvorn_video), video::KeepOutcome::failed);
    EXPECT_EQ(f.player.address(), "");
    // Asserted before front is called, which needs a list that is not empty. Unlike a failed
    // transfer in a room, this counts as an error.
    ASSERT_EQ(f.d.errors().size(), 1u);
    EXPECT_NE(f.d.errors().front().find("Cannot create"), std::string::npos);
}

}  // namespace
