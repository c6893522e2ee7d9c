/*
 * Checks that the component hides its object after a countdown, four seconds unless set otherwise,
 * and that each activation starts the countdown afresh. The object stays in the scene and can be
 * shown again.
 */
#include <gtest/gtest.h>

#include "app/ui/delete_self_after_time.h"
#include "drive/driver.h"

namespace {

TEST(DeleteSelfAfterTime, HidesFourSecondsAfterEachActivation) {
    drive::Driver d;
    d.load_fixture<app::delete_self_after_time>("intro_panel");
    d.run_for(3.9f);
    EXPECT_TRUE(d.shown("intro_panel"));
    d.run_for(0.1f);
    EXPECT_FALSE(d.shown("intro_panel"));

    engine::Object& panel = *d.rt().roots().back();
    ASSERT_EQ(panel.name(), "intro_panel");
    panel.set_active(true);
    d.run_for(2);
    panel.set_active(false);   // hidden early by something else
    panel.set_active(true);
    // Had the countdown of the earlier activation gone on, the panel would vanish 2 s into this
    // run, since 2 s of its 4 had passed.
    d.run_for(3.9f);
    EXPECT_TRUE(d.shown("intro_panel")) << "showing it again restarts the countdown";
    d.run_for(0.1f);
    EXPECT_FALSE(d.shown("intro_panel"));
    EXPECT_EQ(d.rt().object_count(), 1u) << "hidden, not destroyed";
}

TEST(DeleteSelfAfterTime, UsesTheSceneTime) {
    drive::Driver d;
    d.load_fixture<app::delete_self_after_time>("intro_panel", [](auto& c) { c.time_to_delete = 1; });
    d.run_for(0.9f);
    EXPECT_TRUE(d.shown("intro_panel"));
    d.run_for(0.1f);
    EXPECT_FALSE(d.shown("intro_panel"));
}

}  // namespace
