/*
 * Checks the scene registry as a whole: which names it holds, that each scene loads and runs
 * without errors, and that the main menu leads back to the main room. The first test builds its
 * expected set from the navigation table and pins the total. The other two walk the registry's own
 * names, so a newly registered scene is covered there without a change. Each scene runs in a fresh
 * Driver.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/navigation/scene_tables.h"
#include "scenes/registry.h"
#include "drive/driver.h"

namespace {

TEST(SceneRegistry, HoldsEveryOpenerDestinationAndTheFifteenOthers) {
    std::set<std::string> expected{"intro_scene",     "theatre",       "voip_room1",      "voip_room2",
                                   "voip_room3",      "voip_room4",    "voip_room5",      "sales_pitch_branch",
                                   "anx_impromptu",   "anx_speech_test", "rec_skills_quiz", "rec_ans_int_q",
                                   "anx_convo",       "anx_name_eye",  "restaurant_questions"};
    // Openers that share a destination, or lead to one of the fifteen, collapse in the set.
    for (const auto& row : navigation::openers) expected.insert(std::string(row.scene));
    const auto& names = scenes::registry().names();
    // Comparing sets alone would hide a name listed twice. The count is the fifteen names above
    // plus 106 further scenes from the openers.
    EXPECT_EQ(names.size(), 121u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
}

TEST(SceneRegistry, EverySceneLoadsAndRunsWithoutErrorsAndWithEveryReferenceItWired) {
    for (const std::string& name : scenes::registry().names()) {
        drive::Driver d;
        d.load(name);
        d.run_frames(5);
        EXPECT_EQ(d.active_scene(), name);
        // The emptiness test guards front(), which is undefined on an empty container; the message
        // is built only on failure.
        EXPECT_TRUE(d.errors().empty()) << name << ": " << (d.errors().empty() ? "" : d.errors().front());
        EXPECT_THAT(engine::unwired_references(d.rt()), ::testing::IsEmpty()) << name;
    }
}

TEST(SceneRegistry, EveryRoomOffersTheWayBackToTheMainRoom) {
    for (const std::string& name : scenes::registry().names()) {
        if (name == "intro_scene") continue;
        drive::Driver d;
        d.load(name);
        d.run_frames(3);
        // An ASSERT, so the first room without the button ends the test and the names after it are
        // not tried.
        ASSERT_TRUE(d.press("open_main_menu")) << name;
        d.run_frames(1);
        EXPECT_EQ(d.active_scene(), "main_room_1") << name;
    }
}

}  // namespace
