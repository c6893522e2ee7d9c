/*
 * Drives the media room through its buttons against scripted web replies, and checks the player's
 * state, the visible panels and the requests made. MediaRoom owns the driver, builds the video
 * addresses and passes the introduction, so a test begins at the choice of video. Replies are
 * scripted before the load button is pressed, and their delays open the window in which the
 * loading sign or the offline notice can be seen. The panel table works without MediaRoom and
 * calls the control's methods directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "app/video/kept_videos.h"
#include "app/video/media_room_control.h"
#include "app/video/video_player_training.h"
#include "platform/config.h"
#include "drive/driver.h"

namespace {

using web::sim::Response;

// Numbers run from 1, so a count of 3 gives talk1.mp4 to talk3.mp4 and a count of 0 an empty list.
// MediaRoom::video() builds the same names, so the two must change together.
std::shared_ptr<const engine::Config> config_with_videos(int count) {
    auto c = std::make_shared<engine::Config>();
    for (int n = 1; n <= count; ++n) c->training_videos.push_back("talk" + std::to_string(n) + ".mp4");
    return c;
}

// The media room with the build's ten training videos, its introduction passed.
struct MediaRoom {
    drive::Driver d;
    // Refers into the runtime that d owns. Members are initialised in declaration order, so d must
    // stay above it.
    const engine::Config& config;

    explicit MediaRoom(int videos = 10)
        : d(host::Options{.config = config_with_videos(videos)}), config(d.rt().config()) {
        d.load("media_room");
        d.press("begin_scene");
    }
    std::string video(int n) const { return config.media_host + "/app_media/training-videos/talk" + std::to_string(n) + ".mp4"; }
    void answer_connection_test(std::vector<Response> replies) { d.web().on_get(config.connectivity_test_url, std::move(replies)); }
    engine::VideoPlayer& player() { return *d.rt().find_component<engine::VideoPlayer>(); }
    bool loading() { return d.shown("loading_video"); }
    bool offline_notice() { return d.shown("internet_connection"); }
};

TEST(TrainingVideos, TheChosenVideoStreamsWithItsLoadingSignUntilItPlays) {
    MediaRoom room;
    room.answer_connection_test({Response::text("ok")});
    room.d.web().on_get(room.video(3), Response::bytes({1, 2, 3}).after_seconds(2));

    ASSERT_TRUE(room.d.press("load_vid3"));
    EXPECT_FALSE(room.d.shown("canvas_main"));
    EXPECT_TRUE(room.d.shown("video_plane_controls"));
    EXPECT_EQ(room.player().address(), room.video(3));
    room.d.run_frames(2);
    EXPECT_TRUE(room.loading());
    EXPECT_FALSE(room.offline_notice());

    ASSERT_TRUE(room.d.run_until([&] { return room.player().is_playing(); }, 3));
    room.d.run_frames(1);
    EXPECT_FALSE(room.loading());
    EXPECT_FALSE(room.offline_notice());

    ASSERT_TRUE(room.d.press("return_to_video_selection"));
    ASSERT_TRUE(room.d.press("load_vid3"));
    room.d.run_for(3);
    EXPECT_EQ(room.d.web().count(room.video(3)), 2u);   // streamed each time, never kept
    EXPECT_FALSE(std::filesystem::exists(video::kept_folder(room.d.rt())));
    EXPECT_TRUE(room.d.errors().empty());
}

TEST(TrainingVideos, OfflineTheNoticeReplacesTheSignUntilTheVideoPlaysAnyway) {
    MediaRoom room;
    room.answer_connection_test({Response::network_failure()});
    // Video 1 arrives in spite of the failed connection test, while video 2 fails itself. This
    // separates a notice that stays from one that playing takes down.
    room.d.web().on_get(room.video(1), Response::bytes({1}).after_seconds(2));
    room.d.web().on_get(room.video(2), Response::network_failure());

    ASSERT_TRUE(room.d.press("load_vid2"));
    room.d.run_for(1);
    EXPECT_FALSE(room.loading());
    EXPECT_TRUE(room.offline_notice());
    EXPECT_EQ(room.player().state(), engine::VideoState::error);

    ASSERT_TRUE(room.d.press("return_to_video_selection"));
    ASSERT_TRUE(room.d.press("load_vid1"));
    room.d.run_for(1);
    EXPECT_TRUE(room.offline_notice());
    ASSERT_TRUE(room.d.run_until([&] { return room.player().is_playing(); }, 2));
    room.d.run_frames(1);
    EXPECT_FALSE(room.loading());
    EXPECT_FALSE(room.offline_notice());
}

TEST(TrainingVideos, UnloadEmptiesThePlayerBlanksTheSurfaceAndHidesTheNotice) {
    MediaRoom room;
    room.answer_connection_test({Response::network_failure()});
    // The five-second reply is still pending after half a second, so the unload meets a player
    // that is waiting, not one that plays.
    room.d.web().on_get(room.video(5), Response::bytes({1}).after_seconds(5));
    ASSERT_TRUE(room.d.press("load_vid5"));
    room.d.run_for(0.5f);
    ASSERT_TRUE(room.offline_notice());

    ASSERT_TRUE(room.d.press("return_to_video_selection"));
    EXPECT_EQ(room.player().state(), engine::VideoState::not_ready);
    EXPECT_EQ(room.player().address(), "");
    auto& training = *room.d.rt().find_component<video::video_player_training>();
    EXPECT_EQ(training.videoObj->material, training.newMaterialRef);
    EXPECT_FALSE(room.offline_notice());
    EXPECT_TRUE(room.d.shown("canvas_main"));
    EXPECT_TRUE(room.d.shown("exit_button"));
    EXPECT_FALSE(room.d.shown("video_plane_controls"));
}

TEST(TrainingVideos, AConnectionAnswerForAVideoNoLongerWaitedForChangesNothing) {
    // What happens to the first load before its connection answer arrives: its video plays, a
    // second load replaces it, or it is unloaded.
    enum class Then { plays, newer_load, unload };
    struct Case {
        const char* what;
        Then then;
        std::vector<Response> answers;
        bool loading, notice;
    };
    // In the second row the failure belongs to video 1 and arrives two seconds after its request,
    // when video 2 is already waiting with its own good answer. The sign must stay for video 2 and
    // the notice must stay away.
    const Case cases[] = {
        {"late offline answer once the video plays", Then::plays, {Response::network_failure().after_seconds(2)}, false,
         false},
        {"late offline answer after a newer load", Then::newer_load,
         {Response::network_failure().after_seconds(2), Response::text("ok")}, true, false},
        {"late connected answer after an unload", Then::unload, {Response::text("ok").after_seconds(2)}, false, false},
    };
    for (const auto& c : cases) {
        MediaRoom room;
        room.answer_connection_test(c.answers);
        // At 64 frames a second, 1000 frames are over 15 seconds, while a case runs for about
        // three, so only the first case sees its video play.
        room.d.web().on_get(room.video(1), Response::bytes({1}).after_frames(c.then == Then::plays ? 1 : 1000));
        room.d.web().on_get(room.video(2), Response::bytes({1}).after_frames(1000));
        ASSERT_TRUE(room.d.press("load_vid1")) << c.what;
        room.d.run_frames(3);
        if (c.then == Then::newer_load) {
            room.d.press("return_to_video_selection");
            room.d.press("load_vid2");
        } else if (c.then == Then::unload) {
            room.d.press("return_to_video_selection");
        }
        room.d.run_for(3);
        EXPECT_EQ(room.loading(), c.loading) << c.what;
        EXPECT_EQ(room.offline_notice(), c.notice) << c.what;
        // Proves that the expected answers were asked for, two in the newer-load case, so the
        // panel checks cannot pass merely because no connection test was made.
        EXPECT_EQ(room.d.web().count(room.config.connectivity_test_url), c.answers.size()) << c.what;
    }
}

TEST(MediaRoomPanels, EachOperationShowsAndHidesItsPanels) {
    using Op = void (video::media_room_control::*)();
    struct Step {
        const char* op_name;
        Op op;
        // canvas_main, exit_button, video_plane_controls, intro_desc, compress_button, expand_button, video_buttons_button
        std::array<bool, 7> active;
    };
    using C = video::media_room_control;
    // Each row is the state after its call, with the earlier calls still in effect. The last row
    // therefore shows expand_button and hides compress_button, as the compress_controls call
    // before it left them.
    const Step steps[] = {
        {"begin_scene", &C::begin_scene, {true, true, false, false, true, false, true}},
        {"video_selected", &C::video_selected, {false, false, true, false, true, false, true}},
        {"compress_controls", &C::compress_controls, {false, false, true, false, false, true, false}},
        {"expand_controls", &C::expand_controls, {false, false, true, false, true, false, true}},
        {"compress_controls", &C::compress_controls, {false, false, true, false, false, true, false}},
        {"return_to_video_selection", &C::return_to_video_selection, {true, true, false, false, false, true, false}},
    };
    drive::Driver d;
    d.load("media_room");
    auto& control = *d.rt().find_component<C>();
    // Follows the column order given at Step::active; a swap here would check the wrong panel.
    const std::array<const engine::Ref<engine::Object>*, 7> in_order = {
        &control.canvas_main,     &control.exit_button,   &control.video_plane_controls, &control.intro_desc,
        &control.compress_button, &control.expand_button, &control.video_buttons_button};
    for (const auto& step : steps) {
        (control.*step.op)();
        for (std::size_t i = 0; i < in_order.size(); ++i)
            EXPECT_EQ((*in_order[i])->active_self(), step.active[i]) << step.op_name << ", panel " << i;
    }
}

TEST(TrainingVideos, AVideoTheBuildDoesNotNameLoadsNothing) {
    // Only talk1 to talk3 are configured, so load_vid10() asks for a missing entry. It must stop
    // before the connection test as well as before the player.
    MediaRoom room(3);
    room.d.rt().find_component<video::video_player_training>()->load_vid10();
    EXPECT_EQ(room.player().address(), "");
    EXPECT_TRUE(room.d.log().contains("no training video 10"));
    EXPECT_TRUE(room.d.web().requests_to(room.config.connectivity_test_url).empty());
}

}  // namespace
