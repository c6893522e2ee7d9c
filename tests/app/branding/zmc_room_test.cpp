/*
 * Checks that each of the room's two buttons closes the intro, fetches its own video, stores it in
 * the kept folder and plays it. Only the second button also moves the slide screen, so the cases
 * share one path and differ in the position check at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/video/kept_videos.h"
#include "platform/config.h"
#include "drive/driver.h"

namespace {

namespace fs = std::filesystem;
using web::sim::Response;

TEST(ZmcRoom, EachVideoIsFetchedKeptAndPlayed) {
    struct Case {
        const char* button;
        const char* file;
        bool slides_moved;
    };
    const Case cases[] = {
        {"load_room1", "zmc_vid1.mp4", false},
        {"load_room2", "zmc_vid2.mp4", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        drive::Driver d;
        const std::string address = d.rt().config().media_host + "/app_media/company/zmc/" + c.file;
        // The delay keeps the video from being ready at once, so the loading sign can be seen
        // between the press and the start of playback.
        d.web().on_get(address, Response::bytes({'m', 'p', '4'}).after_seconds(1));
        d.load("zmc_room");
        d.run_frames(1);
        EXPECT_FALSE(d.shown("loading_video"));
        ASSERT_TRUE(d.press(c.button));
        EXPECT_FALSE(d.shown("intro_panels"));
        EXPECT_TRUE(d.shown("loading_video"));
        auto& player = *d.get<engine::VideoPlayer>("scrMedia2");
        ASSERT_TRUE(d.run_until([&] { return player.is_playing(); }, 3));
        EXPECT_FALSE(d.shown("loading_video"));
        EXPECT_TRUE(fs::exists(video::kept_folder(d.rt()) / c.file));

        const engine::Transform& slides = d.rt().find("pres_slides")->transform();
        const engine::Vec3 p = slides.local_position();
        if (c.slides_moved) {
            EXPECT_FLOAT_EQ(p.x, -0.19f);
            EXPECT_FLOAT_EQ(p.y, 4.02f);
            EXPECT_FLOAT_EQ(p.z, -7.8f);
            EXPECT_FLOAT_EQ(slides.local_scale().x, 0.008178088f);
            EXPECT_FLOAT_EQ(slides.local_scale().z, 1);
            const engine::Quat r = slides.local_rotation(), want = engine::Quat::euler(-3.388f, -178.8f, -0.5f);
            // A quaternion and its negative describe the same rotation, so the absolute dot
            // product is compared with 1 instead of comparing the four components.
            EXPECT_NEAR(std::abs(r.x * want.x + r.y * want.y + r.z * want.z + r.w * want.w), 1.0f, 1e-5f);
        } else {
            // For the first button the slides must not have taken the moved position, whose x is
            // -0.19.
            EXPECT_FLOAT_EQ(p.x, 0);
        }
        EXPECT_TRUE(d.errors().empty());
    }
}

}  // namespace
