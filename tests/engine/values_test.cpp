/*
 * Pins down the conventions that other code relies on without seeing them: the turning order and
 * handedness of rotations, how parenting treats a pose, how halves round, which ends a random
 * range includes, and what a configuration text may hold. Rotations are compared by what they do
 * to vectors or by their angles, within a small tolerance. The rounding, random and configuration
 * tests need no runtime, as they call the functions directly.
 */
#include <gtest/gtest.h>

#include "platform/config.h"
#include "platform/rounding.h"
#include "platform/scene.h"

namespace {

using engine::Quat;
using engine::Vec3;

// Compares each component by itself. A failure is reported at these lines and not at the caller's,
// so a test that loops over cases needs a SCOPED_TRACE to tell which one failed.
void expect_near(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, EulerTurnsZThenXThenY) {
    // Left-handed, Y up: 90 degrees about Y turns forward (+Z) to right (+X).
    expect_near(Quat::euler(0, 90, 0) * Vec3::forward(), Vec3::right());
    // 90 about X tips forward down.
    expect_near(Quat::euler(90, 0, 0) * Vec3::forward(), {0, -1, 0});
    // Order: Z first, then X, then Y. Right vector under (0, 90, 90): Z turns right to up; X and
    // Y leave up as up.
    expect_near(Quat::euler(0, 90, 90) * Vec3::right(), Vec3::up());
    // Angles come back in the range from 0 to 360, so negative ones return with 360 added: -3.388
    // becomes 356.612 and -178.8 becomes 181.2.
    const Vec3 e = Quat::euler(-3.388f, -178.8f, -0.5f).euler_angles();
    expect_near(e, {356.612f, 181.2f, 359.5f});
}

TEST(Transform, SlerpTurnsAtConstantSpeedTheShortWay) {
    const Quat y90 = Quat::angle_axis(90, Vec3::up());
    const Quat y10 = Quat::angle_axis(10, Vec3::up());
    struct Case {
        const char* what;
        Quat a, b;
        float t;
        Quat expected;
    };
    // A quaternion and its negation are the same rotation, so slerp has to pick the sign that
    // gives the shorter way. From 170 to -170 degrees that way is 20 degrees through 180, not 340
    // through 0. The nearly equal pair matters because the usual formula divides by the sine of
    // the angle between the two, which is close to zero there.
    const Case cases[] = {
        {"halfway", Quat::identity(), y90, 0.5f, Quat::angle_axis(45, Vec3::up())},
        {"a quarter of the way", Quat::identity(), y90, 0.25f, Quat::angle_axis(22.5f, Vec3::up())},
        {"the start", Quat::identity(), y90, 0, Quat::identity()},
        {"the end", Quat::identity(), y90, 1, y90},
        {"before the start is the start", Quat::identity(), y90, -0.5f, Quat::identity()},
        {"past the end is the end", Quat::identity(), y90, 1.5f, y90},
        {"the end given as its negation", Quat::identity(), {-y90.x, -y90.y, -y90.z, -y90.w}, 0.5f,
         Quat::angle_axis(45, Vec3::up())},
        {"across the back, not through the front", Quat::angle_axis(170, Vec3::up()),
         Quat::angle_axis(-170, Vec3::up()), 0.5f, Quat::angle_axis(180, Vec3::up())},
        {"between equal rotations", y10, y10, 0.5f, y10},
        {"between nearly equal rotations", y10, Quat::angle_axis(10.002f, Vec3::up()), 0.5f,
         Quat::angle_axis(10.001f, Vec3::up())},
        {"about another axis", Quat::identity(), Quat::angle_axis(90, Vec3::right()), 0.5f,
         Quat::angle_axis(45, Vec3::right())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Quat q = engine::slerp(c.a, c.b, c.t);
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
        // Turned vectors are compared instead of components, since q and -q differ in every sign
        // yet turn alike. Forward and up together fix the whole rotation; up alone would miss any
        // turn about Y.
        expect_near(q * Vec3::forward(), c.expected * Vec3::forward());
        expect_near(q * Vec3::up(), c.expected * Vec3::up());
    }
}

TEST(Transform, ParentingKeepsOrDropsTheWorldPose) {
    engine::Runtime rt({.data_folder = std::filesystem::temp_directory_path() / "rostrava-transform"});
    auto& parent = rt.create("parent");
    parent.transform().set_local_position({10, 0, 0});
    parent.transform().set_local_rotation(Quat::euler(0, 90, 0));
    auto& kept = rt.create("kept");
    kept.transform().set_position({0, 0, 1});
    kept.set_parent(&parent, true);
    // With true the world position stays and the local one is worked out anew, although the parent
    // is both moved and turned.
    expect_near(kept.transform().position(), {0, 0, 1});
    auto& moved = rt.create("moved");
    moved.transform().set_local_position({0, 0, 1});
    moved.set_parent(&parent, false);
    // With false the local (0, 0, 1) is kept and read in the parent's space: the 90 degree turn
    // makes it (1, 0, 0), and the parent's 10 gives 11.
    expect_near(moved.transform().position(), {11, 0, 0});
}

TEST(Transform, ZeroForwardKeepsTheRotation) {
    engine::Runtime rt({.data_folder = std::filesystem::temp_directory_path() / "rostrava-transform"});
    auto& o = rt.create("o");
    o.transform().set_local_rotation(Quat::euler(0, 45, 0));
    // A zero vector has no direction to face, so the call must leave the 45 degrees as they are
    // and not produce invalid numbers.
    o.transform().set_forward(Vec3::zero());
    expect_near(o.transform().euler_angles(), {0, 45, 0});
    o.transform().set_forward({0, 0, -1});
    expect_near(o.transform().forward(), {0, 0, -1});
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(engine::round_half_even(2.5), 2);
    EXPECT_EQ(engine::round_half_even(3.5), 4);
    EXPECT_EQ(engine::round_half_even(-2.5), -2);
    EXPECT_EQ(engine::round_half_even(2.6), 3);
    // 0.0 / 0.0 is not a number. It must give 0, because converting it straight to an integer is
    // undefined in C++.
    EXPECT_EQ(engine::round_half_even(0.0 / 0.0), 0);
}

TEST(Random, WholeRangesExcludeTheTopFractionalIncludeBothEnds) {
    engine::Random r(42);
    bool saw_low = false;
    for (int i = 0; i < 1000; ++i) {
        // Integer arguments choose the overload that leaves out the top, so range(0, 3) gives 0, 1
        // or 2. The float overload below may return 1.5 itself.
        const int v = r.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        saw_low |= v == 0;
        const float f = r.range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
    EXPECT_TRUE(saw_low);
    // Two generators with the same seed must draw the same numbers, which is what makes a seeded
    // run repeatable.
    engine::Random a(7), b(7);
    EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

TEST(Config, KeysLeftOutKeepDefaultsAndBadOnesAreErrors) {
    const auto c = engine::Config::from_json_text(R"({"learning_platform_host": "http://127.0.0.1:8080",
        "client_domains": {"hvn": ["halvorn.example"]}, "training_videos": ["a.mp4"]})");
    EXPECT_EQ(c.learning_platform_host, "http://127.0.0.1:8080");
    EXPECT_EQ(c.client_domains.at("hvn"), std::vector<std::string>{"halvorn.example"});
    EXPECT_EQ(c.media_host, engine::Config{}.media_host);
    // An unknown key is refused, so a misspelt one cannot pass unnoticed while the default stays
    // in force.
    EXPECT_THROW(engine::Config::from_json_text(R"({"no_such_key": 1})"), engine::ConfigError);
    EXPECT_THROW(engine::Config::from_json_text(R"({"media_host": 5})"), engine::ConfigError);
    EXPECT_THROW(engine::Config::from_json_text(R"({"training_videos": [1]})"), engine::ConfigError);
    EXPECT_THROW(engine::Config::from_json_text("not json"), engine::ConfigError);
    // 1e400 is valid JSON but beyond the largest double, about 1.8e308, so it must be refused and
    // not become infinity.
    EXPECT_THROW(engine::Config::from_json_text(R"({"web_timeout_seconds": 1e400})"), engine::ConfigError);
}

}  // namespace
