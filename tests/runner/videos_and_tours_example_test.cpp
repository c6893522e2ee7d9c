// The videos-and-tours example, run by the script runner and by the built executable.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio.h"
#include "tests/runner/binary_run.h"
#include "tests/runner/example_run.h"

namespace {

const std::string script_path = std::string(ROSTRAVA_SOURCE_DIR) + "/examples/videos_and_tours.txt";

TEST(VideosAndToursExample, EndsWithTheNarrationResumedWhereItWasPaused) {
    drive::Driver d({.vr_device = "daydream"});
    runner_test::run_example_from_the_main_room(d, script_path);
    ASSERT_EQ(d.active_scene(), "mind_ally_pally");
    const auto* voice = d.get<engine::AudioSource>("admin_voice");
    ASSERT_TRUE(voice && voice->is_playing());
    // 3 s of the 9 since the narration arrived were waiting and 2 were paused.
    EXPECT_GT(voice->playback_position(), 3.5f);
    EXPECT_LT(voice->playback_position(), 4.5f);
    const std::string host = d.rt().config().media_host;
    EXPECT_EQ(d.web().count(host + "/app_media/int/scenario/int_sce_clip9.mp4"), 1u);
    EXPECT_EQ(d.web().count(host + "/app_media/mws/mws-saying-no-6.mp4"), 1u);
    EXPECT_TRUE(d.errors().empty());
}

TEST(VideosAndToursExample, TheExecutableRunsItToItsEnd) {
    runner_test::expect_example_runs_to_its_end("--build standalone --device daydream", script_path, 105);
}

}  // namespace
