// The mindfulness narration: when it plays, what a failed download does, and its pause and resume
// icons. Which scene asks for which narration: video_and_narration_scenes_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "drive/driver.h"
#include "scenarios/business/course_mindful.h"
#include "tests/scenarios/presentation/panels.h"

namespace {

using lesson_test::expect_shown;
using web::sim::Response;

// The narration is requested from this address, so a reply registered under it reaches the lesson.
// For "lake" it is the media host followed by /app_media/audio/audio_lake.mp3.
std::string narration_address(const drive::Driver& d, const char* name) {
    return d.rt().config().media_host + "/app_media/audio/audio_" + name + ".mp3";
}

// Dereferences the lookup unchecked, so the scene must already hold an "admin_voice" source; the
// test of the unmapped scene creates one first.
engine::AudioSource& voice(drive::Driver& d) { return *d.get<engine::AudioSource>("admin_voice"); }

TEST(MindfulNarration, PlaysThreeSecondsAfterItArrivedAndResumesWherePaused) {
    drive::Driver d;
    d.load("mind_forest");
    ASSERT_TRUE(d.run_until([&] { return voice(d).clip() != nullptr; }, 2));
    EXPECT_FALSE(voice(d).spatial);
    // Time counts from the frame in which the clip arrived. 2.9 s is just short of the 3 s delay,
    // and 0.2 s more leaves playback at 3.1 - 3 = 0.1 s.
    d.run_for(2.9f);
    EXPECT_EQ(voice(d).playback_position(), 0) << "not started yet";
    d.run_for(0.2f);
    EXPECT_NEAR(voice(d).playback_position(), 0.1, 0.03);
    d.run_for(1.9f);
    EXPECT_NEAR(voice(d).playback_position(), 2, 0.05);

    ASSERT_TRUE(d.press("icon_turn_on"));
    expect_shown(d, {"icon_turn_off"}, {"icon_turn_on"});
    EXPECT_TRUE(voice(d).is_paused());
    // Three paused seconds must not count: one second after resuming, the position is 2 + 1 = 3 s,
    // not 6 s and not 1 s from a restart.
    d.run_for(3);
    EXPECT_NEAR(voice(d).playback_position(), 2, 0.05);
    ASSERT_TRUE(d.press("icon_turn_off"));
    expect_shown(d, {"icon_turn_on"}, {"icon_turn_off"});
    d.run_for(1);
    EXPECT_TRUE(voice(d).is_playing());
    EXPECT_NEAR(voice(d).playback_position(), 3, 0.05);
}

TEST(MindfulNarration, AFailedOrUndecodableDownloadPlaysNothingAndIsLogged) {
    struct Case { const char* what; Response reply; const char* logged; };
    // Three ways to fail: a refusing status, a reply that arrives but holds no audio, and no reply
    // at all.
    const Case cases[] = {
        {"not found", Response::status(404), "could not be downloaded: HTTP/1.1 404"},
        {"an error page", Response::text("<html><body>Service unavailable</body></html>"), "is not an MPEG audio file"},
        {"no network", Response::network_failure(), "could not be downloaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drive::Driver d;
        // The reply has to be registered before the load, which is what triggers the download.
        d.web().on_get(narration_address(d, "lake"), c.reply);
        d.load("mind_lake");
        // Five seconds outlasts the 3 s start delay, so a narration that started regardless would
        // be noticed.
        d.run_for(5);
        EXPECT_FALSE(voice(d).clip());
        EXPECT_FALSE(voice(d).is_playing());
        EXPECT_TRUE(d.log().contains("Narration " + narration_address(d, "lake"))) << c.what;
        EXPECT_TRUE(d.log().contains(c.logged)) << c.what;
    }
}

TEST(MindfulNarration, ASceneOutsideTheMapAsksForNothing) {
    drive::Driver d;
    d.load("main_room_1");
    d.run_for(1);
    // Requests made by the room itself are left out by checking only from this index on.
    const std::size_t before = d.web().requests().size();
    d.rt().create("admin_voice").add<engine::AudioSource>();
    auto& narration = d.load_fixture<business::course_mindful>("course_mindful",
                                                                [&](business::course_mindful& m) { m.admin_voice = d.get<engine::AudioSource>("admin_voice"); });
    d.run_for(5);
    EXPECT_TRUE(narration.audio_URL.empty());
    const std::string host = d.rt().config().media_host;
    for (std::size_t i = before; i < d.web().requests().size(); ++i) {
        const auto& r = d.web().requests()[i];
        // The bare host counts as a failure too, because host plus an empty audio_URL would be
        // exactly that address.
        EXPECT_FALSE(r.url == host || r.url == host + "/" || r.path.starts_with("/app_media/audio/")) << r.url;
    }
    EXPECT_FALSE(voice(d).clip());
}

}  // namespace
