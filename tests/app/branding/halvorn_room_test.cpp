/*
 * Drives the board room's video through streaming, switching to the lower quality, keeping a copy
 * on the device and unloading. BoardRoom prepares simulated replies for both video addresses, and
 * visit() loads the scene, so replies and settings that should affect the opening must be in place
 * before it. The tests press the room's buttons and read the player's address, the signs on show,
 * the kept file and the stored flag, which together tell whether a copy is in use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/branding/halvorn_script.h"
#include "app/video/kept_videos.h"
#include "platform/config.h"
#include "platform/settings.h"
#include "drive/driver.h"

namespace {

namespace fs = std::filesystem;
using web::sim::Response;

// The bytes are just the tag's characters, since the tests look at addresses and files and never
// at picture content.
std::vector<std::uint8_t> video_bytes(std::string_view tag) { return {tag.begin(), tag.end()}; }

// The Halvorn board room on a device, with the media host's two videos.
struct BoardRoom {
    drive::Driver d;
    std::string high, low;
    fs::path kept;

    // The argument sets only the flag and creates no file, which is how a test gets a visit whose
    // kept copy has gone.
    explicit BoardRoom(bool video_kept_before = false) {
        const std::string folder = d.rt().config().media_host + "/app_media/company/halvorn/";
        high = folder + "hv_board_room_high_quality.mp4";
        low = folder + "hv_board_room_low_quality.mp4";
        kept = video::kept_folder(d.rt()) / "hv_board_room_high_quality.mp4";
        // The one-second reply with progress gives the download test a moment at which the
        // percentage lies between its two ends.
        d.web().on_get(high, Response::bytes(video_bytes("high")).after_seconds(1).with_progress());
        d.web().on_get(low, Response::bytes(video_bytes("low")).after_seconds(0.5f));
        if (video_kept_before) d.settings().set_int("halvorn_download_video", 1);
    }
    void visit() {
        d.load("halvorn");
        d.run_frames(1);
    }
    engine::VideoPlayer& player() { return *d.get<engine::VideoPlayer>("scrMedia"); }
    branding::halvorn_script& script() { return *d.get<branding::halvorn_script>("halvorn_script"); }
    // Compares material identity: the surface is blank when it carries the script's own
    // replacement material.
    bool surface_blank() { return d.get<engine::Renderer>("videoObj")->material == script().newMaterialRef; }
    // Waits up to three seconds and returns false if playback has not begun, so callers assert on
    // it before they go on.
    bool plays_soon() { return d.run_until([&] { return player().is_playing(); }, 3); }
};

TEST(HalvornBoardRoom, StreamsTheHighQualityVideoFirstAndTheLowOneOnRequest) {
    BoardRoom room;
    room.visit();
    EXPECT_EQ(room.player().address(), room.high);
    EXPECT_TRUE(room.d.shown("loading_video"));
    EXPECT_TRUE(room.d.shown("lower_res_btn_off"));
    EXPECT_FALSE(room.d.shown("lower_res_btn_on"));
    ASSERT_TRUE(room.plays_soon());
    room.d.run_frames(1);
    EXPECT_FALSE(room.d.shown("loading_video"));

    ASSERT_TRUE(room.d.press("lower_res_btn_off"));
    EXPECT_EQ(room.player().address(), room.low);
    // Checked before any frame runs: the press itself must stop the old video and blank the
    // surface, not leave it playing until the new one is ready.
    EXPECT_FALSE(room.player().is_playing());
    EXPECT_TRUE(room.surface_blank());
    EXPECT_TRUE(room.d.shown("loading_video"));
    EXPECT_TRUE(room.d.shown("lower_res_btn_on"));
    EXPECT_FALSE(room.d.shown("lower_res_btn_off"));
    ASSERT_TRUE(room.plays_soon());
    room.d.run_frames(1);
    EXPECT_FALSE(room.d.shown("loading_video"));

    ASSERT_TRUE(room.d.press("hide_vid_resolution_panel"));
    EXPECT_FALSE(room.d.shown("vid_resolution_panel"));
    // Streaming and keeping are separate. Two videos have played by now, yet neither a file nor
    // the flag may exist.
    EXPECT_FALSE(fs::exists(room.kept)) << "streaming keeps nothing";
    EXPECT_FALSE(room.d.settings().has("halvorn_download_video"));
}

TEST(HalvornBoardRoom, AKeptVideoPlaysOnTheSecondVisitWithoutATransfer) {
    BoardRoom room;
    room.visit();
    ASSERT_TRUE(room.plays_soon());
    ASSERT_TRUE(room.d.press("download_btn"));
    EXPECT_TRUE(room.d.shown("downloading_btn"));
    EXPECT_FALSE(room.d.shown("download_btn"));
    // Half of the one-second transfer, so the text should have left 0% without reaching 100%.
    room.d.run_for(0.5f);
    const std::string halfway = *room.d.text("downloading_btn_text");
    EXPECT_NE(halfway, "0%");
    EXPECT_NE(halfway, "100%");
    // The flag is what the next visit goes by, so the file and the player's new address are
    // checked once it is set.
    ASSERT_TRUE(room.d.run_until([&] { return room.d.settings().get_int("halvorn_download_video") == 1; }, 3));
    EXPECT_EQ(room.player().address(), "file://" + room.kept.string());
    EXPECT_TRUE(fs::exists(room.kept));
    ASSERT_TRUE(room.plays_soon());

    room.d.load("main_room_1");
    // Forgets the requests of the first visit, so that the zero count below speaks for the second
    // visit alone.
    room.d.web().clear_requests();
    room.visit();
    EXPECT_TRUE(room.d.shown("downloading_btn"));
    EXPECT_FALSE(room.d.shown("download_btn"));
    EXPECT_EQ(room.d.text("downloading_btn_text"), "100%") << "at once";
    EXPECT_EQ(room.player().address(), "file://" + room.kept.string());
    ASSERT_TRUE(room.plays_soon());
    EXPECT_FALSE(room.d.shown("loading_video"));
    EXPECT_EQ(room.d.web().count(room.high), 0u);
    EXPECT_TRUE(room.d.errors().empty());
}

TEST(HalvornBoardRoom, AFailedKeepLeavesNoFileAndSetsNoFlag) {
    struct Case {
        const char* what;
        // Decides when the failing reply is put in place: before the visit if the flag is already
        // set, otherwise only once the stream is playing.
        bool kept_before;            // a later visit whose kept copy has gone
        Response reply;
        bool loading_sign;
        const char* logged;
    };
    const Case cases[] = {
        {"the transfer fails while the stream plays", false, Response::status(500), false, "500"},
        {"the copy has gone and the host is unreachable", true, Response::network_failure(), true, "Connection refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoardRoom room(c.kept_before);
        if (c.kept_before) {
            room.d.web().on_get(room.high, c.reply);
            room.visit();
        } else {
            room.visit();
            ASSERT_TRUE(room.plays_soon());
            // Swapped in after playback has begun, so only the transfer started by the button
            // meets the failure and the stream carries on.
            room.d.web().on_get(room.high, c.reply);
            ASSERT_TRUE(room.d.press("download_btn"));
        }
        room.d.run_for(2);
        EXPECT_TRUE(room.d.log().contains(c.logged)) << "the failure is logged";
        EXPECT_FALSE(fs::exists(room.kept));
        // Either no folder or an empty one will do, since the folder may never have been created.
        // This also catches a partial file under another name.
        EXPECT_TRUE(!fs::exists(video::kept_folder(room.d.rt())) || fs::is_empty(video::kept_folder(room.d.rt())))
            << "no partial copy";
        // A failure neither sets the flag nor removes it: it stays absent in the first case and
        // present in the second.
        EXPECT_EQ(room.d.settings().has("halvorn_download_video"), c.kept_before) << "the flag is not set by a failure";
        EXPECT_EQ(room.d.shown("loading_video"), c.loading_sign);
        EXPECT_TRUE(room.d.shown("download_btn")) << "the keep can be asked again";
        EXPECT_FALSE(room.d.shown("downloading_btn"));
        // In these cases the loading sign and playback exclude each other: the stream goes on in
        // the first, and in the second there is nothing to play.
        EXPECT_EQ(room.player().is_playing(), !c.loading_sign);
    }
}

TEST(HalvornBoardRoom, UnloadBlanksTheSurface) {
    BoardRoom room;
    room.visit();
    ASSERT_TRUE(room.plays_soon());
    room.d.run_frames(1);
    ASSERT_TRUE(room.d.press("unload_vid"));
    // The player must drop its video altogether, not just pause it.
    EXPECT_EQ(room.player().state(), engine::VideoState::not_ready);
    EXPECT_TRUE(room.surface_blank());
    EXPECT_TRUE(room.d.shown("loading_video"));
}

}  // namespace
