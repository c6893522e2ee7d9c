// The connectivity check of the speech panel.
#include <gtest/gtest.h>

#include "platform/sim/web_server.h"
#include "speech/internet_connection_analysis.h"
#include "speech_room.h"

namespace {

using web::sim::Response;

TEST(InternetConnection, TheDefaultTestAddressAnswersAndNothingChanges) {
    speech_test::SpeechRoom room;
    // Read before the frames run, so that a change made when the check is answered shows up in the
    // comparison below.
    const std::string intro = *room.d.text("speech_analysis_intro_text");
    room.d.run_frames(5);
    // Five frames and a single request: the check is made once, not on each frame.
    EXPECT_EQ(room.d.web().count(room.d.rt().config().connectivity_test_url), 1u);
    EXPECT_EQ(room.d.text("speech_analysis_intro_text"), intro);
    EXPECT_TRUE(room.d.shown("StartRecording"));
    EXPECT_FALSE(room.d.shown("close_no_internet"));
}

TEST(InternetConnection, AFailedFetchReplacesTheIntroductionAndHidesTheBeginButton) {
    // A 503 means that a server did answer, yet it counts as no connection just as a network
    // failure does.
    const Response failures[] = {Response::network_failure(), Response::status(503)};
    for (const Response& failure : failures) {
        drive::Driver d(host::Options{.registry = &speech_test::speech_rooms()});
        // The failing reply has to be in place before the room loads and makes its request, so
        // this test builds the driver and loads the room itself.
        d.web().on_get(d.rt().config().connectivity_test_url, Response(failure));
        d.load("speech_room");
        d.run_frames(5);
        EXPECT_EQ(d.text("speech_analysis_intro_text"),
                  "No internet connection!\n\nThe voice analysis feature requires an internet connection.");
        EXPECT_FALSE(d.shown("StartRecording"));
        EXPECT_TRUE(d.shown("close_no_internet"));
        ASSERT_TRUE(d.press("close_no_int_fn"));
        EXPECT_FALSE(d.shown("close_no_internet"));
        EXPECT_FALSE(d.shown("speech_analysis_intro_text"));
    }
}

}  // namespace
