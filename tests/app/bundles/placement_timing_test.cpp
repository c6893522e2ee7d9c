#include <gtest/gtest.h>

#include <iostream>

#include "app/bundles/placement.h"
#include "app/navigation/scene_tables.h"
#include "tests/app/bundles/bundle_fixtures.h"

namespace {

// Frames from the frame whose end loads the scene to the first frame that ends with the
// environment shown, once the main room has filled the cache.
int frames_to_environment(const std::string& scene, const std::string& anchor) {
    drive::Driver d;
    d.load("main_room_1");
    d.run_for(2);
    d.load(scene);
    int frames = 0;
    while (!d.shown(anchor) && frames < 5 * 64) {
        d.run_frames(1);
        ++frames;
    }
    return frames;
}

bool is_variant(std::string_view scene) {
    for (const navigation::Variant& v : navigation::variants)
        if (v.scene == scene) return true;
    return false;
}

// A course scene takes only the bundles whose group has a row for it, so a cached environment
// is there in the frame after the loader begins; a variant's loader sits in its base room, which
// begins a frame later; a scene bundle adds two frames (its own load from the cache, then one
// frame before the scene is added).
TEST(PlacementTiming, ACachedEnvironmentIsThereWithinFiveFramesOfTheSceneLoad) {
    int most = 0;
    std::string slowest;
    for (const app::PlacementRow& row : app::placement_rows()) {
        const std::string anchor = bundle_test::anchor_of(row);
        if (anchor.empty()) continue;
        const int frames = frames_to_environment(std::string(row.scene), anchor);
        const bool from_scene_bundle = anchor == "lecture_hall_edit" || anchor == "standing_idle" || anchor == "Doors";
        EXPECT_EQ(frames, (from_scene_bundle ? 4 : 2) + (is_variant(row.scene) ? 1 : 0)) << row.scene;
        if (frames > most) {
            most = frames;
            slowest = std::string(row.scene);
        }
    }
    std::cout << "[ figure ] cached environment present after at most " << most << " frames ("
              << most / 64.0 << " s of game time at 64 frames a second), in " << slowest << "\n";
    RecordProperty("most_frames_to_environment", most);
}

// The introduction room takes all 16 bundles one at a time, each held ten frames: the whole
// round, cached, takes this long.
TEST(PlacementTiming, TakingAllSixteenCachedBundlesInTurnStaysWithinTheWait) {
    drive::Driver d;
    d.load("main_room_1");
    d.run_for(2);
    d.load("introduction");
    d.log().clear();
    int frames = 0;
    while (!d.log().contains("courses_qnt5") && frames < 5 * 64) {
        d.run_frames(1);
        ++frames;
    }
    // The last bundle's request is logged at once; its taking logs the bundle's name alone.
    while (d.log().count("courses_qnt5") < 2 && frames < 5 * 64) {
        d.run_frames(1);
        ++frames;
    }
    std::cout << "[ figure ] all 16 cached bundles taken in turn after " << frames << " frames (" << frames / 64.0
              << " s of game time)\n";
    EXPECT_LT(frames, 5 * 64);
    EXPECT_GT(frames, 15 * 10);   // each earlier bundle was held ten frames
}

}  // namespace
