// The animator's semantics, on controllers built here: when requests take effect, transitions on
// exit time and on each kind of parameter, sub-state machines and their hooks, layers, speed,
// unknown names, hidden animators, and named clips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/driver.h"
#include "platform/animation.h"

namespace {

using engine::AnimatorController;
using engine::AnimatorState;
using engine::AnimatorTransition;
using engine::ConditionTest;
using engine::ParameterKind;

// Notes every entry of the state or machine it hooks, and sets "Pick" to the entry it wants.
std::vector<std::string> entries;
// Shared through a global because hooks are built by a factory without arguments, which leaves a
// test no handle to the instance.
int wanted_pick = 0;
// It records the object's name, not the state's, so tests use the number of entries rather than
// their text.
struct NotingHook : engine::StateHook {
    void on_enter(engine::Animator& a) override {
        entries.push_back(a.object().name());
        // Setting an unknown parameter logs a warning, so controllers without parameters are left
        // alone. A controller that has parameters and uses this hook must declare "Pick".
        if (!a.controller()->parameters.empty()) a.set_integer("Pick", wanted_pick);
    }
};

// The length is in seconds at speed 1. An empty hook name means the state has no hook.
AnimatorState state(std::string name, float length, std::vector<AnimatorTransition> transitions = {}, std::string hook = {}) {
    return {std::move(name), length, false, std::move(hook), std::move(transitions)};
}

// The exit time is a fraction of the state's length, so the default of 1 leaves when the state has
// played through once. No condition is attached.
AnimatorTransition on_exit(std::string to, float exit = 1) { return {std::move(to), exit, {}, 0}; }

// The first state given becomes the default, so the list must not be empty.
std::shared_ptr<const AnimatorController> controller(std::vector<AnimatorState> states, std::vector<engine::AnimatorParameter> params = {},
                                                     std::vector<engine::AnimatorSubMachine> machines = {}) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "test";
    c->parameters = std::move(params);
    // Braced initialisers are evaluated left to right, so the first state's name is copied before
    // the vector is moved from. Swapping the two would read an emptied vector.
    c->layers.push_back({"Base", states.front().name, std::move(states), std::move(machines)});
    // A failed check marks the test as failed but does not stop it, and the controller is still
    // returned.
    EXPECT_EQ(engine::check_controller(*c), "");
    return c;
}

struct AnimatorFixture : ::testing::Test {
    drive::Driver d;
    engine::Animator* anim = nullptr;
    void SetUp() override {
        // Registered before a test body builds its controller, because the check in controller()
        // rejects hook names it does not know.
        engine::register_state_hook("NotingHook", [] { return std::make_unique<NotingHook>(); });
        // Both globals outlive a test, so without this reset the counts would include entries
        // noted by earlier tests.
        entries.clear();
        wanted_pick = 0;
    }
    engine::Animator& make(std::shared_ptr<const AnimatorController> c) {
        // The controller is set in the callback, so the animator already has it when the first
        // frame runs.
        anim = &d.load_fixture<engine::Animator>("avatar", [&](engine::Animator& a) { a.set_controller(c); });
        // This frame enters the default state, so tests using make() begin 1/64 s into it. Time
        // sums below include that frame.
        d.run_frames(1);
        return *anim;
    }
};

// A component that asks for a state in its frame and reads the animator in the same frame.
struct SameFrameReader : engine::Component {
    engine::Animator* anim = nullptr;
    std::string seen_state;
    float seen_length = 0;
    bool ask = false;
    void frame() override {
        // The request is made once per ask; otherwise later frames would restart the fade and
        // overwrite what was seen.
        if (!ask) return;
        anim->cross_fade("long", 0);
        seen_state = anim->current_state();
        seen_length = anim->current_state_length();
        ask = false;
    }
};

// The component's frame comes before the animation step, so the reader sees "short" and its 2 s,
// while the test, reading after the whole frame, sees "long" and 7 s.
TEST_F(AnimatorFixture, APlayTakesEffectAtTheAnimationStepSoTheSameFrameStillReadsTheOldState) {
    auto& a = make(controller({state("short", 2), state("long", 7)}));
    auto& reader = d.load_fixture<SameFrameReader>("reader", [&](SameFrameReader& r) { r.anim = &a; });
    reader.ask = true;
    d.run_frames(1);
    EXPECT_EQ(reader.seen_state, "short");
    EXPECT_FLOAT_EQ(reader.seen_length, 2);
    EXPECT_EQ(a.current_state(), "long");
    EXPECT_FLOAT_EQ(a.current_state_length(), 7);
}

TEST_F(AnimatorFixture, ACrossFadeLastsItsFractionOfTheStateLeftAndReportsATransitionUntilItEnds) {
    auto& a = make(controller({state("from", 4), state("to", 1)}));
    a.cross_fade("to", 0.5f);   // 2 s of the 4 s state being left
    // Just short of the 2 s fade: until it ends, the current state is the one being left and the
    // target shows up as the next state.
    d.run_for(1.9f);
    EXPECT_TRUE(a.in_transition(0));
    EXPECT_EQ(a.current_state(), "from");
    EXPECT_EQ(a.next_state(), "to");
    d.run_for(0.2f);
    EXPECT_FALSE(a.in_transition(0));
    EXPECT_EQ(a.current_state(), "to");
}

TEST_F(AnimatorFixture, ACrossFadeAskedDuringABlendLeavesTheStateThatBlendLedTo) {
    auto& a = make(controller({state("first", 4), state("second", 2), state("third", 1)}));
    // This fade would last 1 x the 4 s of "first", so at 1 s it is still under way when the second
    // request arrives.
    a.cross_fade("second", 1);
    d.run_for(1);
    a.cross_fade("third", 1);   // 1 x the 2 s of "second"
    // The new request cuts the running blend short: "second" becomes current at once, although its
    // fade had 3 s to go.
    d.run_frames(1);
    EXPECT_EQ(a.current_state(), "second");
    EXPECT_EQ(a.next_state(), "third");
    d.run_for(2);
    EXPECT_EQ(a.current_state(), "third");
}

TEST_F(AnimatorFixture, ExitTimeLeadsOnAndSpeedStretchesTheState) {
    struct Case { float speed; float before, after; };
    // Ten seconds at speed 0.27 take 10 / 0.27, about 37.04 s, and at speed 2 they take 5 s. Each
    // pair of times brackets that moment.
    const Case cases[] = {{1, 9.9f, 10.1f}, {0.27f, 36.9f, 37.2f}, {2, 4.9f, 5.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        drive::Driver own;
        auto& a = own.load_fixture<engine::Animator>("avatar", [&](engine::Animator& x) {
            x.set_controller(controller({state("ten", 10, {on_exit("after")}), state("after", 1)}));
            x.speed = c.speed;
        });
        own.run_for(c.before);
        EXPECT_EQ(a.current_state(), "ten");
        // Runs just the remainder, so the total since loading equals c.after.
        own.run_for(c.after - c.before);
        EXPECT_EQ(a.current_state(), "after");
    }
}

TEST_F(AnimatorFixture, ParameterTransitionsFireOnTheirConditionAndATriggerIsUsedUp) {
    struct Case {
        const char* name;
        ParameterKind kind;
        ConditionTest test;
        float threshold;
        std::function<void(engine::Animator&)> set;
    };
    const Case cases[] = {
        {"flag", ParameterKind::boolean, ConditionTest::is_true, 0, [](engine::Animator& a) { a.set_bool("flag", true); }},
        {"count", ParameterKind::integer, ConditionTest::equals, 2, [](engine::Animator& a) { a.set_integer("count", 2); }},
        {"level", ParameterKind::number, ConditionTest::greater, 0.5f, [](engine::Animator& a) { a.set_float("level", 0.7f); }},
        {"go", ParameterKind::trigger, ConditionTest::is_true, 0, [](engine::Animator& a) { a.set_trigger("go"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drive::Driver own;
        // Without an exit time, the condition alone can fire this transition, so leaving "rest"
        // proves that the parameter worked.
        AnimatorTransition t{"moved", std::nullopt, {{c.name, c.test, c.threshold}}, 0};
        auto& a = own.load_fixture<engine::Animator>("avatar", [&](engine::Animator& x) {
            // "rest" lasts 100 s so that its length plays no part, while "moved" returns after 1 s
            // to test the condition a second time.
            x.set_controller(controller({state("rest", 100, {t}), state("moved", 1, {on_exit("rest")})},
                                        {{c.name, c.kind, 0}}));
        });
        own.run_for(0.5f);
        EXPECT_EQ(a.current_state(), "rest") << "nothing set yet";
        c.set(a);
        own.run_frames(1);
        EXPECT_EQ(a.current_state(), "moved");
        // By now "moved" has ended and gone back to "rest". A bool, integer or float still meets
        // its condition and leads to "moved" again, but the trigger was consumed by the first
        // transition.
        own.run_for(1.1f);
        EXPECT_EQ(a.current_state(), c.kind == ParameterKind::trigger ? "rest" : "moved")
            << "a trigger lets one transition through; a kept value sends it on again";
    }
}

TEST_F(AnimatorFixture, ASubStateMachinesHookRunsBeforeItsEntryIsChosenOnEveryEntry) {
    std::vector<AnimatorState> states{state("idle", 1, {on_exit("variants")})};
    // The machine's default is "v0", so landing on "v2" or "v1" shows that an entry condition was
    // met and not the fallback taken.
    engine::AnimatorSubMachine m{"variants", "NotingHook", "v0", {}};
    for (int k = 0; k < 3; ++k) {
        // Each variant exits to the machine's name, not to a state, so leaving it goes through the
        // hook and the entry conditions again.
        states.push_back(state("v" + std::to_string(k), 1, {on_exit("variants")}));
        m.entries.push_back({"v" + std::to_string(k), std::nullopt, {{"Pick", ConditionTest::equals, static_cast<float>(k)}}, 0});
    }
    auto& a = make(controller(states, {{"Pick", ParameterKind::integer, 0}}, {m}));
    wanted_pick = 2;
    // With the frame from make() this is about 1.07 s, just past the end of "idle".
    d.run_for(1.05f);
    EXPECT_EQ(a.current_state(), "v2") << "the hook's value picked the entry";
    // Changed while "v2" is still playing, so the parameter gets the new value only if the hook
    // runs again on re-entry.
    wanted_pick = 1;
    d.run_for(1.0f);
    EXPECT_EQ(a.current_state(), "v1") << "re-entered from inside, the hook ran again";
    EXPECT_EQ(entries.size(), 2u);
}

TEST_F(AnimatorFixture, AStateHookRunsOnEveryEntrySelfTransitionsIncluded) {
    auto& a = make(controller({state("loop", 1, {on_exit("loop")}, "NotingHook")}));
    // Entries fall at about 0, 1, 2 and 3 s; the extra 0.05 s makes sure the third self-transition
    // is included.
    d.run_for(3.05f);
    EXPECT_EQ(a.current_state(), "loop");
    EXPECT_EQ(entries.size(), 4u) << "the first entry and three self-transitions";
}

TEST_F(AnimatorFixture, LayerOnePlaysBesideTheBaseLayer) {
    // controller() hands out a const object, so it is copied into a mutable one before the second
    // layer is added.
    auto c = std::make_shared<AnimatorController>(*controller({state("stand", 5)}));
    c->layers.push_back({"Talk", "still", {state("still", 1), state("lip_sync_anim", 2, {on_exit("still")})}, {}});
    auto& a = make(c);
    a.play("lip_sync_anim", 1);
    d.run_frames(1);
    EXPECT_EQ(a.current_state(0), "stand");
    EXPECT_EQ(a.current_state(1), "lip_sync_anim");
    // The 2 s clip ends and leads to "still", which has no transitions and so holds however long
    // the layer runs on.
    d.run_for(2.1f);
    EXPECT_EQ(a.current_state(1), "still");
}

TEST_F(AnimatorFixture, AnUnknownStateLayerOrParameterChangesNothingAndIsWarned) {
    auto& a = make(controller({state("one", 5), state("two", 5)}, {{"n", ParameterKind::integer, 3}}));
    a.play("nowhere");
    // The state exists but layer 4 does not, so the layer alone makes this request invalid.
    a.cross_fade("two", 1, 4);
    a.set_integer("missing", 1);
    // "n" exists but is an integer, so setting it as a float is refused and it keeps its initial
    // 3.
    a.set_float("n", 1);
    // Requests take effect at the animation step, so frames must pass before the state and the
    // four warnings, one for each bad call, are checked.
    d.run_frames(2);
    EXPECT_EQ(a.current_state(), "one");
    EXPECT_EQ(a.get_integer("n"), 3);
    EXPECT_EQ(d.log().count("Animator on \"avatar\""), 4u);
    EXPECT_TRUE(d.errors().empty());
}

TEST_F(AnimatorFixture, AHiddenAnimatorDoesNotAdvance) {
    auto& a = make(controller({state("one", 1, {on_exit("two")}), state("two", 1)}));
    a.object().set_active(false);
    a.play("two");
    // Twice the length of "one", so its exit transition would have fired had time passed for the
    // hidden animator.
    d.run_for(2);
    a.object().set_active(true);
    // Read before another frame runs, so this shows what was kept while hidden and not the effect
    // of the waiting request.
    EXPECT_EQ(a.current_state(), "one");
    EXPECT_FLOAT_EQ(a.current_state_time(), 1.0f / 64) << "only the frame before it was hidden";
    d.run_frames(1);
    EXPECT_EQ(a.current_state(), "two") << "the request waited for it";
}

TEST(AnimatorController, ACheckNamesWhatCannotRun) {
    struct Case { const char* what; std::function<void(AnimatorController&)> spoil; const char* says; };
    const Case cases[] = {
        {"target", [](AnimatorController& c) { c.layers[0].states[0].transitions = {on_exit("nowhere")}; }, "\"nowhere\""},
        {"default", [](AnimatorController& c) { c.layers[0].default_state = "gone"; }, "no default state"},
        {"hook", [](AnimatorController& c) { c.layers[0].states[0].hook = "NoSuchHook"; }, "unknown hook \"NoSuchHook\""},
        {"parameter", [](AnimatorController& c) {
             // The target "a" is valid and the controller declares no parameters, so the unknown
             // "x" is the one thing wrong.
             c.layers[0].states[0].transitions = {{"a", std::nullopt, {{"x", ConditionTest::equals, 1}}, 0}};
         }, "unknown parameter \"x\""},
        {"length", [](AnimatorController& c) { c.layers[0].states[0].length = 0; }, "not positive"},
        {"no condition", [](AnimatorController& c) { c.layers[0].states[0].transitions = {{"a", std::nullopt, {}, 0}}; },
         "neither an exit time nor a condition"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built afresh for each case because spoil changes it in place. It passes the check first,
        // so a later complaint can come only from that change.
        AnimatorController ctl{"ctl", {}, {{"Base", "a", {state("a", 1)}, {}}}};
        EXPECT_EQ(engine::check_controller(ctl), "");
        c.spoil(ctl);
        EXPECT_NE(engine::check_controller(ctl).find(c.says), std::string::npos) << engine::check_controller(ctl);
    }
}

TEST(NamedClipAnimation, PlaysForTheClipsLengthAndWarnsOfAnUnknownClip) {
    drive::Driver d;
    auto& doors = d.load_fixture<engine::Animation>("Doors", [](engine::Animation& a) { a.clips = {{"elevator_doors", 2}}; });
    // A frame passes without play() being called, which shows that having a clip does not start
    // it.
    d.run_frames(1);
    EXPECT_FALSE(doors.is_playing());
    doors.play("elevator_doors");
    d.run_for(1.9f);
    EXPECT_TRUE(doors.is_playing());
    d.run_for(0.2f);
    EXPECT_FALSE(doors.is_playing());
    // The first clip has already ended, so the unknown name must neither start anything nor replay
    // the old clip; it leaves just a warning.
    doors.play("windows");
    EXPECT_FALSE(doors.is_playing());
    EXPECT_TRUE(d.log().contains("no clip \"windows\""));
}

}  // namespace
