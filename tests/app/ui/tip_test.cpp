/*
 * Checks that a tip turns to point away from the main camera, along the line from camera to tip
 * with a correction added. Each test places a camera and a tip, runs two frames and reads the
 * tip's rotation. A missing camera or a direction of zero length must leave the rotation alone and
 * log no error.
 */
#include <gtest/gtest.h>

#include "app/ui/tip.h"
#include "platform/ui.h"
#include "drive/driver.h"

namespace {

// Compares with a small tolerance, because the forward vector comes out of a rotation and carries
// rounding errors.
void expect_near(engine::Vec3 a, engine::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(Tip, FacesAlongTheLineOfSightCorrectedByCorr) {
    struct Case { const char* name; engine::Vec3 camera, tip, corr, forward; };
    const Case cases[] = {
        {"straight ahead", {0, 0, 0}, {0, 0, 5}, {0, 0, 0}, {0, 0, 1}},
        {"to the right", {0, 1, 0}, {3, 1, 0}, {0, 0, 0}, {1, 0, 0}},
        {"behind the viewer", {1, 0, 1}, {1, 0, -4}, {0, 0, 0}, {0, 0, -1}},
        {"corrected", {0, 0, 0}, {0, 0, 5}, {5, 0, -5}, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        drive::Driver d;
        engine::Object& cam = d.rt().create(engine::rig_names::main_camera);
        cam.add<engine::Camera>();
        cam.transform().set_position(c.camera);
        auto& tip = d.load_fixture<app::Tip>("tip", [&](app::Tip& t) { t.corr = c.corr; });
        tip.object().transform().set_position(c.tip);
        d.run_frames(2);
        expect_near(tip.object().transform().forward(), c.forward);
        // dir holds the line of sight before the correction: in the corrected row it is (0, 0, 5)
        // although the tip faces along x.
        expect_near(tip.dir, c.tip - c.camera);
    }
}

TEST(Tip, ZeroDirectionKeepsItsOrientation) {
    drive::Driver d;
    engine::Object& cam = d.rt().create(engine::rig_names::main_camera);
    cam.add<engine::Camera>();
    cam.transform().set_position({1, 2, 3});
    auto& tip = d.load_fixture<app::Tip>("tip");
    tip.object().transform().set_position({1, 2, 3});
    // The quarter turn sets the tip apart from the identity rotation, so a reset to identity would
    // be noticed as well as a turn.
    tip.object().transform().set_euler_angles({0, 90, 0});
    const engine::Quat before = tip.object().transform().rotation();
    d.run_frames(2);
    EXPECT_EQ(tip.object().transform().rotation(), before);
    EXPECT_TRUE(d.errors().empty());
}

TEST(Tip, WithoutACameraNothingMoves) {
    drive::Driver d;
    auto& tip = d.load_fixture<app::Tip>("tip");
    tip.object().transform().set_position({0, 0, 5});
    d.run_frames(2);
    EXPECT_EQ(tip.object().transform().rotation(), engine::Quat::identity());
    EXPECT_TRUE(d.errors().empty());
}

}  // namespace
