#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "drive/driver.h"

namespace wiring_test {

struct Panel : engine::Component {
    engine::Ref<engine::Object> canvas, title, badge, spare;
    std::array<engine::Ref<engine::Text>, 2> lines;
};

}  // namespace wiring_test

namespace {

using wiring_test::Panel;

// A panel's references: one to an object that stays, one to nothing, an optional one to nothing,
// two array elements of which the second points at nothing, and one to an object the test removes;
// and a second panel, removed by the test, with a reference to nothing.
engine::SceneRegistry panel_room() {
    engine::SceneRegistry reg;
    reg.add("room", [](engine::SceneBuilder& s) {
        auto& panel = s.object("panel").add<Panel>();
        s.wire(panel, panel.canvas, "canvas", s.object("canvas"));
        s.wire(panel, panel.title, "title", nullptr);
        s.wire(panel, panel.spare, "spare", nullptr, engine::Wiring::optional);
        s.wire(panel, panel.lines, "lines", 0, s.object("line0").add<engine::Text>());
        s.wire(panel, panel.lines, "lines", 1, nullptr);

        s.wire(panel, panel.badge, "badge", s.object("banner"));
        auto& removed = s.object("removed_panel").add<Panel>();
        s.wire(removed, removed.title, "title", nullptr);
    });
    return reg;
}

TEST(SceneWiring, NamesEachRequiredReferenceThatPointsAtNothing) {
    const engine::SceneRegistry reg = panel_room();
    drive::Driver d({.registry = &reg});
    d.load("room");
    d.run_frames(2);
    EXPECT_THAT(engine::unwired_references(d.rt()),
                ::testing::ElementsAre("room: panel (wiring_test::Panel) title",
                                       "room: panel (wiring_test::Panel) lines[1]",
                                       "room: removed_panel (wiring_test::Panel) title"));

    d.rt().destroy(*d.rt().find("banner"));
    d.rt().destroy(*d.rt().find("removed_panel"));
    d.run_frames(1);
    EXPECT_THAT(engine::unwired_references(d.rt()),
                ::testing::ElementsAre("room: panel (wiring_test::Panel) title",
                                       "room: panel (wiring_test::Panel) lines[1]",
                                       "room: panel (wiring_test::Panel) badge"))
        << "a reference whose object is gone is a gap; one whose owner is gone is not";
}

}  // namespace
