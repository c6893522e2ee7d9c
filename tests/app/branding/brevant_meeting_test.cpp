/*
 * Checks that the meeting scene hides a slide screen that turns up during the first five seconds
 * and leaves a later one alone. Each case loads a new scene, creates the screen at its own moment
 * and then looks at the result well after the wait has ended.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/branding/brevant_meeting.h"
#include "drive/driver.h"

namespace {

TEST(BrevantMeeting, HidesTheSlideScreenOnceItArrivesWithinFiveSeconds) {
    struct Case {
        const char* what;
        // Zero and nullopt differ: zero creates the screen right after loading, nullopt creates
        // none and skips the visibility check.
        std::optional<float> arrives_after;   // seconds after the scene loaded; nullopt: never
        bool hidden;
    };
    const Case cases[] = {
        {"there from the start", 0.0f, true},
        {"placed after 2 s", 2.0f, true},
        {"placed just before the wait ends", 4.9f, true},
        {"placed after the wait ended", 5.5f, false},
        {"never placed", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drive::Driver d;
        d.load("brevant_meeting");
        if (c.arrives_after) {
            d.run_for(*c.arrives_after);
            // The slide screen of the meeting room it adds, as a placement would create it.
            d.rt().create("presentation_slides");
        }
        // Counted from the arrival, so the 4.9 s case is examined at 11.9 s and the 5.5 s case at
        // 12.5 s, both past the five-second limit.
        d.run_for(7);
        EXPECT_EQ(d.active_scene(), "brevant_meeting");
        EXPECT_EQ(d.rt().count_components<branding::brevant_meeting>(), 1);
        if (c.arrives_after) {
            EXPECT_EQ(d.shown("presentation_slides"), !c.hidden);
        }
        EXPECT_TRUE(d.errors().empty());
    }
}

}  // namespace
