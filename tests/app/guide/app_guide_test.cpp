/*
 * Plays the video guide against a scripted host and checks its chapter buttons, skip, play and
 * pause, and the offline notice. The fixture does the shared set-up: it scripts the connection
 * test and the video, loads the scene and presses through the introduction pages, so each test
 * begins with the player on screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/guide/app_guide.h"
#include "platform/config.h"
#include "scenes/kits/guides.h"
#include "drive/driver.h"

namespace {

using web::sim::Response;

// The video guide with its video on the media host and the introduction pages passed.
struct VideoGuide {
    drive::Driver d;
    // The connection answer is a constructor argument because it has to be in place before the
    // scene loads; the offline test passes a network failure here.
    explicit VideoGuide(Response connection_answer = Response::text("ok")) {
        const auto& config = d.rt().config();
        d.web().on_get(config.connectivity_test_url, std::move(connection_answer));
        d.web().on_get(config.media_host + std::string(kits::guide_video_path), Response::bytes({1, 2, 3}));
        d.load("app_guide");
        d.run_frames(2);
        d.press("begin_video_fn1");
        d.press("begin_video_fn2");
    }
    engine::VideoPlayer& player() { return *d.get<engine::VideoPlayer>("scrMedia"); }
    guide::app_guide& guide() { return *d.get<guide::app_guide>("app_guide"); }
};

TEST(VideoGuide, ChapterButtonsSeekToTheirChapterAndOtherNumbersDoNothing) {
    VideoGuide g;
    ASSERT_EQ(g.player().state(), engine::VideoState::ready);
    // Chapter starts in milliseconds: chapter 2 at 166000 is 2 min 46 s into the video.
    const std::int64_t starts[] = {0, 36000, 166000, 197000, 225000, 285000, 330000, 377000};
    // Counting down leaves chapter 0 until the player stands at 36000, so a button that did
    // nothing could not pass for a seek to 0.
    for (int n = 7; n >= 0; --n) {
        ASSERT_TRUE(g.d.press("feature_pos" + std::to_string(n))) << n;
        EXPECT_EQ(g.player().position_ms(), starts[n]) << "chapter " << n;
    }
    // No chapter starts at 5000, so a seek to one would show as a changed position.
    g.player().seek(5000);
    for (int n : {8, -1, 100}) {
        g.guide().feature_pos(n);
        EXPECT_EQ(g.player().position_ms(), 5000) << n;
    }
}

TEST(VideoGuide, TheSkipGoesFifteenSecondsOnFromWhereTheVideoIs) {
    VideoGuide g;
    ASSERT_TRUE(g.d.press("play_button"));
    g.d.run_for(10);
    ASSERT_EQ(g.player().position_ms(), 10000);
    ASSERT_TRUE(g.d.press("seek_to_time"));
    // Ten seconds played plus fifteen skipped: 10000 + 15000 = 25000.
    EXPECT_EQ(g.player().position_ms(), 25000);
}

TEST(VideoGuide, PlayAndPauseSwapTheirButtonsAndTheSignGoesOncePlaying) {
    VideoGuide g;
    EXPECT_TRUE(g.d.shown("chairs_obj"));
    EXPECT_TRUE(g.d.shown("cinema_obj"));
    EXPECT_TRUE(g.d.shown("loading_video"));
    EXPECT_FALSE(g.d.shown("internet_connection"));

    ASSERT_TRUE(g.d.press("play_button"));
    EXPECT_FALSE(g.d.shown("play_button"));
    EXPECT_TRUE(g.d.shown("pause_button"));
    // The buttons swap at the press itself, but the loading sign is checked a frame later, once
    // the player is playing.
    g.d.run_frames(1);
    EXPECT_EQ(static_cast<int>(g.player().state()), 3);
    EXPECT_FALSE(g.d.shown("loading_video"));

    ASSERT_TRUE(g.d.press("pause_button"));
    EXPECT_TRUE(g.d.shown("play_button"));
    EXPECT_FALSE(g.d.shown("pause_button"));
    EXPECT_EQ(g.player().state(), engine::VideoState::paused);
}

TEST(VideoGuide, OfflineTheNoticeShowsInsteadOfTheLoadingSign) {
    VideoGuide g(Response::network_failure());
    EXPECT_FALSE(g.d.shown("loading_video"));
    EXPECT_TRUE(g.d.shown("internet_connection"));
    EXPECT_TRUE(g.d.errors().empty());
}

}  // namespace
