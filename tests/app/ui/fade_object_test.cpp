/*
 * Checks how a sphere's alpha changes over time under a signed fade speed, and when the sphere is
 * hidden. FadeScene builds the sphere and the fader and runs the first frame; the tests then
 * advance time and read the material's alpha. The fade starts by itself after one second or at
 * once through the button function.
 */
#include <gtest/gtest.h>

#include "app/ui/fade_object.h"
#include "platform/ui.h"
#include "drive/driver.h"

namespace {

// The two pointers refer to components living in the driver's scene, so they are valid only as
// long as d is.
struct FadeScene {
    drive::Driver d;
    engine::Renderer* sphere = nullptr;
    app::fade_object* fade = nullptr;

    FadeScene(float speed, float alpha) {
        engine::Object& obj = d.rt().create("sphere_fade");
        sphere = &obj.add<engine::Renderer>();
        sphere->material->color = {0.2f, 0.3f, 0.4f, alpha};
        fade = &d.load_fixture<app::fade_object>("fader", [&](app::fade_object& f) {
            f.sphere_fade = obj;
            f.fadeSpeed = speed;
            f.alpha = alpha;
        });
        d.run_frames(1);   // the scene begins
    }
    float shown_alpha() const { return sphere->material->color.a; }
};

TEST(FadeObject, FadesOutOverHalfASecondOneSecondAfterBeginningThenHides) {
    FadeScene s(-2, 1);
    s.d.run_for(1);
    EXPECT_TRUE(s.d.shown("sphere_fade"));
    EXPECT_EQ(s.shown_alpha(), 1);
    s.d.run_for(0.25f);
    // At speed -2 the alpha falls by 2 a second: 1 - 2 * 0.25 = 0.5, with the bounds leaving room
    // for a frame more or less.
    EXPECT_GT(s.shown_alpha(), 0.4f);
    EXPECT_LT(s.shown_alpha(), 0.6f);
    s.d.run_frames(15);
    EXPECT_TRUE(s.d.shown("sphere_fade"));
    s.d.run_frames(1);   // half a second of fading
    EXPECT_FALSE(s.d.shown("sphere_fade"));
    EXPECT_EQ(s.shown_alpha(), 0);
    EXPECT_EQ(s.fade->fade_in, 0);
    const engine::Color c = s.sphere->material->color;
    EXPECT_EQ(c, (engine::Color{0.2f, 0.3f, 0.4f, 0})) << "only the alpha changes";
}

TEST(FadeObject, FullyTransparentSphereHidesInTheFirstFadingFrame) {
    FadeScene s(-2, 0);
    s.d.run_for(1);
    EXPECT_TRUE(s.d.shown("sphere_fade"));
    s.d.run_frames(1);   // the wait ends and the fade starts
    s.d.run_frames(1);   // first fading frame
    EXPECT_FALSE(s.d.shown("sphere_fade"));
}

TEST(FadeObject, PositiveSpeedFadesInAndStays) {
    FadeScene s(2, 0);
    // Two seconds of fading at speed 2 would add 4, so the expected 1 also shows that the alpha
    // stops at its upper limit.
    s.d.run_for(3);
    EXPECT_TRUE(s.d.shown("sphere_fade"));
    EXPECT_EQ(s.shown_alpha(), 1);
}

TEST(FadeObject, ButtonStartsTheFadeAtOnce) {
    FadeScene s(-2, 1);
    s.fade->fade_out_fn_obj();
    // With the usual one-second wait the alpha would still be 1 here. The two runs add up to 0.55
    // s, just over the half second a full fade takes.
    s.d.run_for(0.25f);
    EXPECT_LT(s.shown_alpha(), 0.6f);
    s.d.run_for(0.3f);
    EXPECT_FALSE(s.d.shown("sphere_fade"));
}

}  // namespace
