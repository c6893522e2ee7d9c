/*
 * Checks that a logger placed in a scene outlives scene changes, stays the single one of its kind
 * and writes two log lines per scene load, the scene name and the load mode. A two-scene registry
 * stands in for the app's own scenes.
 */
#include <gtest/gtest.h>

#include "app/ui/change_text_properties.h"
#include "drive/driver.h"

namespace {

engine::SceneRegistry rooms() {
    engine::SceneRegistry reg;
    reg.add("start", [](engine::SceneBuilder& s) { s.object("change_text_properties").add<app::change_text_properties>(); });
    reg.add("room", [](engine::SceneBuilder& s) { s.object("room_floor"); });
    return reg;
}

TEST(ChangeTextProperties, OneLoggerSurvivesAndLogsEverySceneLoadOnce) {
    const auto reg = rooms();
    // The driver gets the registry by address, so the registry is declared first and destroyed
    // last.
    drive::Driver d({.registry = &reg});
    d.load("start");
    d.load("room");
    d.load("start");   // places a second logger, which removes itself
    d.rt().scenes().load_additive("room");
    d.run_frames(2);

    EXPECT_EQ(d.rt().count_components<app::change_text_properties>(), 1);
    EXPECT_TRUE(d.shown("change_text_properties"));
    EXPECT_EQ(d.log().count("change_text_properties enabled"), 1u);
    std::vector<std::string> loads;
    for (const auto& e : d.log().entries())
        if (e.text.starts_with("OnSceneLoaded: ") || e.text == "single" || e.text == "additive") loads.push_back(e.text);
    // Four loads give eight lines; a second logger still listening would add repeats after the
    // return to start.
    EXPECT_EQ(loads, (std::vector<std::string>{"OnSceneLoaded: start", "single", "OnSceneLoaded: room", "single",
                                               "OnSceneLoaded: start", "single", "OnSceneLoaded: room", "additive"}));
    EXPECT_TRUE(d.errors().empty());
}

}  // namespace
