/*
 * Checks how scenes are opened from the main room and what is loaded on top of them. MainRoom
 * starts a driver in the main room and adds a LoadJournal, which outlives scene changes and
 * records the loads in order. The tests press an opener's button, call an opener by name or load a
 * scene directly, run frames so the requested loads take place, then compare the journal, the
 * active scene and the visible intro panels. Several tests walk the navigation tables themselves,
 * so a new row is covered without editing them. The last two tests cover operation names that do
 * not exist.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/navigation/additive_main_room_intro.h"
#include "app/navigation/load_rooms.h"
#include "app/navigation/scene_tables.h"
#include "platform/ui.h"
#include "drive/driver.h"

namespace {

// Survives scene changes and writes down every load as "name single" or "name additive".
struct LoadJournal : engine::Component {
    std::vector<std::string> loads;
    void wake() override {
        // A single load replaces the objects of the old scene. Without this the journal would go
        // with the main room, and the pointer MainRoom holds to it would dangle.
        runtime().keep_alive(object());
        // The callback captures this, so it relies on the journal staying alive across loads.
        scenes().on_loaded(*this, [this](const std::string& name, engine::LoadMode mode) {
            loads.push_back(name + (mode == engine::LoadMode::single ? " single" : " additive"));
        });
    }
};

// The intro panels shown in the running scenes, as their numbers.
std::vector<int> shown_intro_panels(const drive::Driver& d) {
    // Panels are probed by name from scene_intro1 to scene_intro5, so the result is in ascending
    // order and a panel numbered above 5 would go unnoticed.
    std::vector<int> shown;
    for (int n = 1; n <= 5; ++n)
        if (d.shown("scene_intro" + std::to_string(n))) shown.push_back(n);
    return shown;
}

// The main room, running, with a journal that starts after it loaded.
struct MainRoom {
    drive::Driver d;
    LoadJournal* journal = nullptr;
    MainRoom() {
        d.load("main_room_1");
        // Adding the journal after the main room keeps that first load out of the list, so tests
        // can compare the whole list with the loads they caused.
        journal = &d.load_fixture<LoadJournal>("journal");
        d.run_frames(1);
    }
    // Presses the opener's button and lets the scene and any base room arrive and begin.
    void open(const std::string& operation) {
        // A failed ASSERT leaves only this helper, not the calling test, so the caller's own
        // checks still run after a button that could not be pressed.
        ASSERT_TRUE(d.press(operation)) << operation;
        d.run_frames(3);
    }
};

TEST(SceneOpeners, EveryMainRoomButtonOpensItsScene) {
    for (const auto& row : navigation::openers) {
        MainRoom room;
        room.open(std::string(row.operation));
        EXPECT_EQ(room.d.active_scene(), row.scene) << row.operation;
        // front() on an empty vector is undefined, so the test stops here if nothing was loaded.
        ASSERT_FALSE(room.journal->loads.empty()) << row.operation;
        // Only the first entry is compared, because some scenes add a base room as a second load.
        EXPECT_EQ(room.journal->loads.front(), std::string(row.scene) + " single") << row.operation;
        EXPECT_TRUE(room.d.errors().empty()) << row.operation;
    }
}

TEST(SceneOpeners, EveryVariantStaysActiveOverItsBaseRoom) {
    for (const auto& row : navigation::variants) {
        MainRoom room;
        // The variant is loaded directly, without its opener, so the base room has to be brought
        // in by the variant scene itself.
        room.d.rt().scenes().load(row.scene);
        room.d.run_frames(3);
        const std::vector<std::string> expected{std::string(row.scene) + " single",
                                                std::string(row.base_room) + " additive"};
        EXPECT_EQ(room.journal->loads, expected);
        EXPECT_EQ(room.d.active_scene(), row.scene);
        // Exactly one such component may exist once both scenes are in; a second one would mean
        // that the base room carried its own.
        EXPECT_EQ(room.d.rt().count_components<navigation::additive_main_room_intro>(), 1) << row.scene;
    }
}

TEST(SceneOpeners, BaseRoomsAndTheirIntroPanels) {
    struct Case {
        const char* operation;
        const char* base_room;   // added on top; empty: none
        std::vector<int> panels;
    };
    // For example, open_eng_presentation expects two loads, its own scene as single and then
    // presentation_conf as additive, with panel 3 showing. The same base room can show different
    // panels: under open_jox_conf it shows none.
    const Case cases[] = {
        {"open_conference", "", {1}},
        {"open_eng_presentation", "presentation_conf", {3}},
        {"open_jox_press", "crisis_press", {2}},
        {"open_media_press", "crisis_press", {2}},
        {"open_lea_press_release", "crisis_press", {}},
        {"open_hip_impromptu", "pub_impromptu", {1}},
        {"open_pub_impromptu", "", {1}},
        {"open_brevant_meeting", "presentation_meeting", {}},
        {"open_int_classroom", "classroom", {2}},
        {"open_jox_conf", "presentation_conf", {}},
        {"open_jox_kavo", "pub_theatre", {}},
        {"open_hip_pres_execs", "ttt_explain_topic", {}},
        {"open_ttt_test", "crisis_family", {}},
        {"open_int_general_questions", "interview_room", {}},
        {"open_net_listening1", "lea_listening1", {}},
        {"open_eng_listening2", "lea_listening2", {}},
        {"open_classroom", "", {}},
    };
    for (const auto& c : cases) {
        MainRoom room;
        room.open(c.operation);
        // The scene name comes from the opener table, so the cases state only what the table does
        // not tell: the base room and the panels.
        const std::string opened(navigation::opener_named(c.operation).scene);
        std::vector<std::string> expected{opened + " single"};
        if (*c.base_room) expected.push_back(std::string(c.base_room) + " additive");
        EXPECT_EQ(room.journal->loads, expected) << c.operation;
        EXPECT_EQ(room.d.active_scene(), opened) << c.operation;
        EXPECT_EQ(shown_intro_panels(room.d), c.panels) << c.operation;
    }
}

TEST(SceneOpeners, TheSpeakingAnxietyRoomsShowTheirOwnIntroPanels) {
    const std::pair<const char*, std::vector<int>> cases[] = {{"anx_impromptu", {5}}, {"anx_speech_test", {1}}};
    for (const auto& [scene, panels] : cases) {
        drive::Driver d;
        d.load(scene);
        d.run_frames(2);
        EXPECT_EQ(shown_intro_panels(d), panels) << scene;
    }
}

TEST(SceneOpeners, MainMenuInsideTheMainRoomBuildsItAfresh) {
    MainRoom room;
    // The reference is taken before the press so that it names the old button; it turns false once
    // that object is destroyed, even though a new object has the same name.
    engine::Ref<engine::Object> old_button(room.d.rt().find("open_main_menu"));
    room.open("open_main_menu");
    EXPECT_EQ(room.journal->loads, std::vector<std::string>{"main_room_1 single"});
    EXPECT_FALSE(old_button) << "the main room's objects are replaced, not kept";
    EXPECT_TRUE(room.d.shown("open_main_menu"));
    EXPECT_EQ(room.d.active_scene(), "main_room_1");
}

TEST(SceneOpeners, AnOpenerCalledByNameLoadsItsSceneAtTheEndOfTheFrame) {
    MainRoom room;
    auto* rooms = room.d.rt().find_component<navigation::load_rooms>();
    ASSERT_NE(rooms, nullptr);
    rooms->call("open_awards");
    // The call only requests the load. The old scene stays active until the frame has run, so code
    // after a call still works with the scene it started in.
    EXPECT_EQ(room.d.active_scene(), "main_room_1");
    room.d.run_frames(1);
    EXPECT_EQ(room.d.active_scene(), "stats_room");
}

TEST(SceneOpeners, AnUnknownOperationNameIsAnError) {
    drive::Driver d;
    auto& rooms = d.load_fixture<navigation::load_rooms>("openers");
    auto& button = d.rt().create("button").add<engine::Button>();
    EXPECT_THROW(rooms.call("open_nowhere"), std::invalid_argument);
    try {
        // This name is built from a scene's name, but openers are looked up by operation name, so
        // binding must throw.
        navigation::bind_opener(button, rooms, "open_presentation_conf");
        FAIL() << "the conference hall's opener is open_conference";
    } catch (const std::invalid_argument& e) {
        // The message has to quote the rejected name, so that the faulty binding can be found from
        // the log.
        EXPECT_NE(std::string(e.what()).find("\"open_presentation_conf\""), std::string::npos) << e.what();
    }
    // Binding must fail before it attaches anything; the button is left without a handler.
    EXPECT_TRUE(button.on_click.empty());
}

TEST(SceneOpeners, AMistypedBindingIsLoggedWhenTheSceneIsBuilt) {
    engine::SceneRegistry reg;
    reg.add("room", [](engine::SceneBuilder& s) {
        auto& rooms = s.object("openers").add<navigation::load_rooms>();
        navigation::bind_opener(s.object("open_nowhere").add<engine::Button>(), rooms, "open_nowhere");
    });
    // The driver keeps a pointer to the registry. Declaring the registry first means it is
    // destroyed after the driver.
    drive::Driver d({.registry = &reg});
    d.load("room");
    // The exception thrown inside the scene builder does not escape load(); it ends up as a single
    // entry in the driver's errors.
    ASSERT_EQ(d.errors().size(), 1u);
    EXPECT_NE(d.errors().front().find("open_nowhere"), std::string::npos) << d.errors().front();
}

}  // namespace
