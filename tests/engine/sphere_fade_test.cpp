/*
 * Steps a fade by hand, one frame() call per frame, and checks when it reports its darkest frame
 * and its end, what alpha the material has by then and whether the sphere is still shown. A fade
 * is started with a path, a rate per frame or per second, and a starting alpha; after that its
 * state moves only through frame(). The expected frame counts follow from the rate and the frame
 * length.
 */
#include "platform/sphere_fade.h"

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "platform/ui.h"

namespace {

using engine::FadeEvent;
using engine::FadePath;

// The order of the members matters: the sphere is created in the driver's runtime and the renderer
// is added to the sphere, so each must be initialised after the one it comes from.
struct Sphere {
    drive::Driver d;
    engine::Object& sphere = d.rt().create("Sphere_fade");
    engine::Renderer& renderer = sphere.add<engine::Renderer>();
    engine::SphereFade fade;

    explicit Sphere(float alpha) { renderer.material->color = {0.1f, 0.2f, 0.3f, alpha}; }

    // Frames until the fade reports `event`; -1 when it has not within `limit`.
    int frames_until(FadeEvent event, int limit = 1000) {
        // Counts from 1, so the result includes the frame that reports the event. The fade is not
        // restarted, so a second call goes on where the first stopped and the two counts can be
        // added.
        for (int n = 1; n <= limit; ++n)
            if (fade.frame(&sphere, d.dt()) == event) return n;
        return -1;
    }
};

TEST(SphereFade, PerFrameLessonFadeTurnsAboveOneClearsToAHundredthAndKeepsItsColour) {
    Sphere s(0);
    s.fade.start(FadePath::darken_then_clear, {.rate = 0.03f}, 0);
    EXPECT_EQ(s.frames_until(FadeEvent::dark), 35) << "34 steps of 0.03 pass 1; the next frame turns";
    EXPECT_TRUE(s.fade.clearing());
    // This fade is not clamped: 33 steps give 0.99 and the 34th gives 1.02. Frame 35 reports dark
    // and takes off the first 0.03, which leaves 0.99.
    EXPECT_NEAR(s.renderer.material->color.a, 1.02f - 0.03f, 1e-4f) << "the turning frame already clears";
    EXPECT_TRUE(s.sphere.shown());
    const int clearing = s.frames_until(FadeEvent::cleared);
    EXPECT_NEAR(35 + clearing, 70, 1) << "about 70 frames in all";
    EXPECT_FALSE(s.sphere.shown());
    EXPECT_LE(s.fade.alpha(), 0.01f);
    EXPECT_FALSE(s.fade.running());
    const engine::Color c = s.renderer.material->color;
    // Alpha is set to 0 on both sides because the fade may end anywhere up to 0.01; only the
    // colour has to match exactly.
    EXPECT_EQ((engine::Color{c.r, c.g, c.b, 0}), (engine::Color{0.1f, 0.2f, 0.3f, 0}));
}

TEST(SphereFade, PerSecondFormsTakeTheirTimes) {
    struct Case {
        const char* form;
        FadePath path;
        engine::FadeForm shape;
        float from;
        float seconds_to_dark;   // 0: no darkest frame
        float seconds_to_clear;
    };
    // The times are the distance divided by the rate: 1 / 0.8 = 1.25 s to clear, 1 / 0.5 = 2 s up
    // and 2 s down again, and 1 s each way at a rate of 1.
    const Case cases[] = {
        {"clear at 0.8/s", FadePath::clear, {.rate = 0.8f, .per_second = true, .clamped = true}, 1, 0, 1.25f},
        {"one-time switch at 0.5/s", FadePath::darken_then_clear, {.rate = 0.5f, .per_second = true}, 0, 2.0f, 4.0f},
        {"darken, act, clear at 1/s", FadePath::darken_then_clear, {.rate = 1, .per_second = true, .clamped = true}, 0,
         1.0f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        Sphere s(c.from);
        s.fade.start(c.path, c.shape, c.from);
        int darks = 0, frames = 0;
        float dark_at = 0;
        FadeEvent e = FadeEvent::none;
        // The cap ends the loop for a fade that never clears, and the checks below then fail
        // instead of the test hanging.
        while (e != FadeEvent::cleared && frames < 2000) {
            e = s.fade.frame(&s.sphere, s.d.dt());
            ++frames;
            if (e == FadeEvent::dark) {
                ++darks;
                dark_at = static_cast<float>(frames) * s.d.dt();
            }
        }
        EXPECT_EQ(darks, c.seconds_to_dark > 0 ? 1 : 0) << "the darkest frame comes once";
        if (c.seconds_to_dark > 0) {
            EXPECT_NEAR(dark_at, c.seconds_to_dark, 2.5f * s.d.dt());
        }
        EXPECT_NEAR(static_cast<float>(frames) * s.d.dt(), c.seconds_to_clear, 3.5f * s.d.dt());
        EXPECT_FALSE(s.sphere.shown());
    }
}

TEST(SphereFade, ADarkenOnlyFadeHoldsAtOneAndAClearSphereClearsInItsFirstFrame) {
    Sphere dark(0);
    dark.fade.start(FadePath::darken, {.rate = 2, .per_second = true, .clamped = true}, 0);
    EXPECT_EQ(dark.frames_until(FadeEvent::dark), 32);
    // The darken path has no clearing half: 200 more frames bring no end, and the clamp holds
    // alpha at exactly 1.
    EXPECT_EQ(dark.frames_until(FadeEvent::cleared, 200), -1);
    EXPECT_EQ(dark.renderer.material->color.a, 1);
    EXPECT_TRUE(dark.sphere.shown());

    Sphere clear(0);
    clear.fade.start(FadePath::clear, {.rate = 0.8f, .per_second = true, .clamped = true}, 0);
    EXPECT_EQ(clear.frames_until(FadeEvent::cleared), 1);
}

TEST(SphereFade, WithoutASphereTheAlphaStillMovesAndTheSwitchStillComes) {
    engine::SphereFade fade;
    fade.start(FadePath::darken_then_clear, {.rate = 0.04f}, 0.5f);
    int n = 0;
    while (fade.frame(nullptr, 1.0f / 64) != FadeEvent::dark) ++n;
    // From 0.5, 12 steps of 0.04 give 0.98 and the 13th gives 1.02. The call that then reports
    // dark ends the loop without being counted. The rate is per frame, so the frame length passed
    // in plays no part.
    EXPECT_EQ(n, 13);
}

}  // namespace
