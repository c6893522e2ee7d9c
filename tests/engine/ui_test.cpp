/*
 * Exercises the interface components through the driver's press, type, keyboard and gaze calls, or
 * directly on the component. Handlers and bound methods write what they receive into a list, so
 * one comparison shows which of them ran, how often and in what order. Other tests check what
 * happens without a handler: a canvas makes its collider on waking, and a text gets its height at
 * the end of a frame.
 */
#include <gtest/gtest.h>

#include "platform/ui.h"
#include "drive/driver.h"

namespace {

using engine::Button;
using engine::Object;

// Records calls for the button tests. plain() leaves a 0 and with() leaves its argument, so tests
// pass with() a number other than 0 to keep the two apart.
struct Target : engine::Component {
    std::vector<int> calls;
    void plain() { calls.push_back(0); }
    void with(int n) { calls.push_back(n); }
};

TEST(Button, CallsItsBindingsInOrder) {
    drive::Driver d;
    auto& t = d.load_fixture<Target>("target");
    auto& b = d.rt().create("btn").add<Button>();
    // The argument is kept with the binding and handed over at the press, so the same method can
    // be bound twice with different numbers.
    b.bind(t, &Target::with, 3);
    b.bind(t, &Target::plain);
    b.bind(t, &Target::with, 1);
    EXPECT_TRUE(d.press("btn"));
    EXPECT_EQ(t.calls, (std::vector<int>{3, 0, 1}));
}

TEST(Button, RefusesClicksByTheRules) {
    struct Case {
        const char* why;
        std::function<void(Object& button, Object& canvas)> arrange;
    };
    // Each case after the first breaks one condition on an otherwise working button. The first
    // changes nothing and shows that the setup itself lets a click through.
    const Case cases[] = {
        {"accepted", [](Object&, Object&) {}},
        {"hidden", [](Object& b, Object&) { b.set_active(false); }},
        {"canvas hidden", [](Object&, Object& c) { c.set_active(false); }},
        {"not interactable", [](Object& b, Object&) { b.get<Button>()->interactable = false; }},
        {"component disabled", [](Object& b, Object&) { b.get<Button>()->set_enabled(false); }},
        {"image takes no hits", [](Object& b, Object&) { b.add<engine::Image>().raycast_target = false; }},
        {"canvas receiver off", [](Object&, Object& c) { c.get<engine::CurvedCanvas>()->pointer_receiver = false; }},
    };
    for (const auto& c : cases) {
        drive::Driver d;
        auto& t = d.load_fixture<Target>("target");
        Object& canvas = d.rt().create("canvas");
        canvas.add<engine::CurvedCanvas>();
        Object& btn = d.rt().create("btn", &canvas);
        btn.add<Button>().bind(t, &Target::plain);
        c.arrange(btn, canvas);
        const bool accepted = btn.get<Button>()->click();
        // The label decides the expected result: the case named "accepted" is the one whose click
        // must succeed, so renaming it would break the test.
        EXPECT_EQ(accepted, std::string(c.why) == "accepted") << c.why;
        // A refused click must not reach the bindings at all, so the count is checked as well as
        // the return value.
        EXPECT_EQ(t.calls.size(), accepted ? 1u : 0u) << c.why;
    }
}

TEST(Button, BindingToAGoneComponentLogsAndTheNextStillRuns) {
    drive::Driver d;
    auto& gone = d.load_fixture<Target>("gone");
    auto& kept = d.load_fixture<Target>("kept");
    auto& b = d.rt().create("btn").add<Button>();
    b.bind(gone, &Target::plain);
    b.bind(kept, &Target::plain);
    d.rt().destroy(gone.object());
    d.run_frames(1);
    // The press still counts as accepted although its first binding has lost its component; that
    // binding costs one logged error and the second one runs.
    EXPECT_TRUE(d.press("btn"));
    EXPECT_EQ(kept.calls.size(), 1u);
    EXPECT_EQ(d.errors().size(), 1u);
}

// Each curved canvas makes its own collider when it first wakes, named after it, so two panels
// never reach each other's.
TEST(CurvedCanvas, MakesItsColliderNamedAfterItsObjectWhenItWakes) {
    drive::Driver d;
    Object& later = d.rt().create("later_panel");
    // Hidden before the canvas is added, so adding it does not wake it. The panel below is active
    // and has its collider straight after add(), without a frame being run.
    later.set_active(false);
    later.add<engine::CurvedCanvas>();
    Object& panel = d.rt().create("panel");
    panel.add<engine::CurvedCanvas>();
    ASSERT_TRUE(panel.child("panel_collider"));
    EXPECT_EQ(panel.children().size(), 1u);
    EXPECT_FALSE(later.child("later_panel_collider")) << "a hidden canvas has not woken";
    later.set_active(true);
    ASSERT_TRUE(later.child("later_panel_collider"));
    // Names are matched whole: later_panel_collider ends in the same text but must not be the one
    // found.
    EXPECT_EQ(d.rt().find("panel_collider"), panel.child("panel_collider"));
}

TEST(Text, LaidOutHeightFollowsAtTheEndOfTheFrame) {
    drive::Driver d;
    auto& t = d.rt().create("t").add<engine::Text>();
    t.line_height = 20;
    t.chars_per_line = 10;
    t.set_text("first line\nsecond line is long");
    // Setting the text does not lay it out, so code that needs the height has to wait for the end
    // of the frame. "first line" has exactly 10 characters and stays on one line, which makes
    // three lines of 20 in all.
    EXPECT_EQ(t.laid_out_height(), 0);
    d.run_frames(1);
    EXPECT_EQ(t.laid_out_height(), 60) << "one line, then 19 characters over two lines of 10";
}

TEST(InputField, TypingRaisesEndOfEditingButTheKeyboardDoesNot) {
    drive::Driver d;
    Object& o = d.rt().create("email_InputField");
    auto& field = o.add<engine::InputField>();
    std::vector<std::string> ended;
    field.on_end_edit.push_back([&](const std::string& s) { ended.push_back(s); });
    auto& kb = d.rt().create("keyboard").add<engine::VirtualKeyboard>();
    kb.target = field;
    EXPECT_TRUE(d.keyboard("ab"));
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(d.text("email_InputField"), "ab");
    EXPECT_TRUE(d.type("email_InputField", "me@example.com"));
    // One entry, holding the new text alone: typing replaces the "ab" left by the keyboard and
    // raises the event once.
    EXPECT_EQ(ended, (std::vector<std::string>{"me@example.com"}));
}

TEST(Gaze, EnteringANewTargetExitsTheOld) {
    drive::Driver d;
    std::vector<std::string> events;
    for (const char* name : {"left", "right"}) {
        auto& g = d.rt().create(name).add<engine::GazeTarget>();
        // Each handler captures its own copy of the name, because this string is gone when the
        // loop moves on and the handlers run later.
        std::string n = name;
        g.on_enter.push_back([&events, n] { events.push_back("enter " + n); });
        g.on_exit.push_back([&events, n] { events.push_back("exit " + n); });
        g.on_click.push_back([&events, n] { events.push_back("click " + n); });
    }
    d.gaze("left");
    // There is no gaze_off() in between: moving to the new target must itself raise the exit of
    // the old one, and before the new one's enter.
    d.gaze("right");
    d.gaze_click();
    d.gaze_off();
    EXPECT_EQ(events, (std::vector<std::string>{"enter left", "exit left", "enter right", "click right", "exit right"}));
}

}  // namespace
