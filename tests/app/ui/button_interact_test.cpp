/*
 * Checks that the component hides the object it is given as pointer sign in its first frame, and
 * that leaving the sign unset causes neither an error nor a hidden row.
 */
#include <gtest/gtest.h>

#include "app/ui/button_interact.h"
#include "drive/driver.h"

namespace {

TEST(ButtonInteract, HidesItsPointerSignWhenItBegins) {
    drive::Driver d;
    engine::Object& sign = d.rt().create("pointer_rotate");
    d.load_fixture<app::ButtonInteract>("record_row", [&](app::ButtonInteract& b) { b.pointer_rotate = sign; });
    // Loading alone must not hide the sign; the component acts when the first frame runs.
    EXPECT_TRUE(d.shown("pointer_rotate"));
    d.run_frames(1);
    EXPECT_FALSE(d.shown("pointer_rotate"));
}

TEST(ButtonInteract, WithoutAPointerSignNothingHappens) {
    drive::Driver d;
    d.load_fixture<app::ButtonInteract>("record_row");
    d.run_frames(1);
    EXPECT_TRUE(d.shown("record_row"));
    EXPECT_TRUE(d.errors().empty());
}

}  // namespace
