/*
 * Follows the headset page from its explanation text to the choice of a viewer. Opening the page
 * counts up a stored number that decides between text and icon, while choosing a viewer starts a
 * sequence spread over several frames. The second test steps that sequence one frame at a time,
 * since its order is the behaviour being checked.
 */
#include <gtest/gtest.h>

#include "platform/settings.h"
#include "tests/app/launch/launch_scenes.h"

using launch_test::Launch;
using launch_test::shown_pages;

namespace {

TEST(HeadsetPage, ExplanationShowsAtTheFirstOpeningAndBehindTheIconLater) {
    struct Case { const char* name; int stored; int counted; bool explanation; };
    const Case cases[] = {
        {"first opening", -1, 1, true},
        {"second opening", 1, 2, false},
        {"later opening", 5, 6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Launch l;
        auto& d = l.d;
        if (c.stored >= 0) d.settings().set_int("q_icon_pressed", c.stored);
        l.begin();
        ASSERT_TRUE(d.press("select_headset_canvas"));
        EXPECT_TRUE(d.shown("canvas_headset"));
        EXPECT_EQ(shown_pages(d), "");
        EXPECT_FALSE(d.shown("canvas_background"));
        EXPECT_EQ(d.settings().get_int("q_icon_pressed"), c.counted);
        EXPECT_EQ(d.shown("black_q_text"), c.explanation);
        EXPECT_EQ(d.shown("black_q_icon"), !c.explanation);
        // On the first opening the text is already visible and the icon hidden, so there is
        // nothing to press.
        if (c.explanation) continue;
        ASSERT_TRUE(d.press("q_icon_pressed"));
        EXPECT_TRUE(d.shown("black_q_text"));
        EXPECT_FALSE(d.shown("black_q_icon"));
    }
}

// The viewer is loaded, VR enabled two frames later, and the main room asked for one frame after.
TEST(HeadsetPage, ChoosingAViewerLoadsItEnablesVrAndOpensTheMainRoom) {
    struct Case { const char* button; const char* device; };
    const Case cases[] = {{"load_main_menu_cardboard", "cardboard"}, {"load_main_menu_daydream", "daydream"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        Launch l;
        auto& d = l.d;
        l.begin();
        ASSERT_TRUE(d.press("select_headset_canvas"));
        ASSERT_TRUE(d.press(c.button));
        // Taken before any frame runs, so the load request must carry the very frame of the press.
        const auto pressed_at = d.rt().time().frame;
        EXPECT_EQ(d.vr().load_requested_frame, pressed_at);

        d.run_frames(1);
        EXPECT_EQ(d.vr().loaded_device_name(), c.device);
        EXPECT_FALSE(d.vr().enabled());
        // The page stays up until VR is enabled a frame later.
        EXPECT_TRUE(d.shown("canvas_headset"));

        d.run_frames(1);
        EXPECT_TRUE(d.vr().enabled());
        EXPECT_EQ(d.vr().enabled_frame, pressed_at + 2);
        EXPECT_FALSE(d.shown("canvas_headset"));
        EXPECT_EQ(d.active_scene(), "intro_scene");

        d.run_frames(1);
        l.expect_main_room_opened_once();
    }
}

}  // namespace
