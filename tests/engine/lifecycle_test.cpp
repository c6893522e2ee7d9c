/*
 * Drives a runtime frame by frame to check how scenes load, how objects are found, and when
 * components wake, begin, receive frames and end. Scenes come from registries of builder
 * functions, while smaller tests create objects directly or load a single component as a fixture.
 * Recorders write their lifecycle calls into a shared list, so one comparison covers both which
 * calls happened and their order. Later tests cover copying by recipe, storage kept per runtime
 * and scene-loaded listeners. Changes asked of the runtime may wait for the frame's end, so the
 * frames run between steps matter.
 */
#include <gtest/gtest.h>

#include "tests/engine/fixture_scenes.h"

using engine::Object;
using engine_test::Recorder;

namespace {

// Plain storage that outlives the scenes, unlike the component of the same name in engine_test, so
// entries made while a scene is torn down can still be read.
struct Journal {
    std::vector<std::string> lines;
};

// The builders keep a reference to the journal, so it must outlive the registry and every load
// made through it. Each load runs the builder again and makes a fresh recorder.
engine::SceneRegistry two_rooms(Journal& j) {
    engine::SceneRegistry reg;
    reg.add("room_a", [&j](engine::SceneBuilder& s) {
        auto& r = s.object("a").add<Recorder>();
        r.journal = &j.lines;
        r.tag = "a";
    });
    reg.add("room_b", [&j](engine::SceneBuilder& s) {
        auto& r = s.object("b").add<Recorder>();
        r.journal = &j.lines;
        r.tag = "b";
    });
    return reg;
}

TEST(SceneLoad, HappensAtTheEndOfTheFrameThatAsks) {
    Journal j;
    auto reg = two_rooms(j);
    // The driver gets a pointer to the registry. Declaring the journal, the registry and then the
    // driver destroys them in reverse, so the driver goes while the other two still exist.
    drive::Driver d({.registry = &reg});
    d.load("room_a");
    EXPECT_EQ(d.active_scene(), "room_a");
    EXPECT_TRUE(d.shown("a"));
    // Fields set by the builder are in place before the wake.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a:wake", "a:enabled"}));

    // Asking the runtime directly only requests the load, while the driver's own load above had
    // taken effect by the time it returned.
    d.rt().scenes().load("room_b");
    EXPECT_TRUE(d.shown("a")) << "nothing changes before the frame ends";
    EXPECT_EQ(d.active_scene(), "room_a");
    d.run_frames(1);
    EXPECT_FALSE(d.shown("a"));
    EXPECT_TRUE(d.shown("b"));
    EXPECT_EQ(d.active_scene(), "room_b");
    // The old scene still gets its begin in the frame that replaces it, and is fully torn down
    // before the new one wakes. The new recorder has no begin yet, as that waits for a following
    // frame.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a:wake", "a:enabled", "a:begin", "a:disabled", "a:destroyed",
                                                  "b:wake", "b:enabled"}));
}

TEST(SceneLoad, AdditiveLoadKeepsTheActiveSceneAndBothEndTogether) {
    Journal j;
    auto reg = two_rooms(j);
    drive::Driver d({.registry = &reg});
    d.load("room_a");
    // One second on the scene clock makes a restart visible: after the additive load it must still
    // read above 0.9, and after the single load exactly 0.
    d.run_for(1.0f);
    d.rt().scenes().load_additive("room_b");
    d.run_frames(1);
    EXPECT_EQ(d.active_scene(), "room_a");
    EXPECT_TRUE(d.shown("a"));
    EXPECT_TRUE(d.shown("b"));
    EXPECT_GT(d.rt().time().since_scene_load, 0.9f) << "additive loads do not restart the scene clock";

    d.load("room_a");
    EXPECT_TRUE(d.shown("a"));
    EXPECT_FALSE(d.shown("b"));
    EXPECT_EQ(d.rt().time().since_scene_load, 0.0f);
}

TEST(SceneLoad, UnknownSceneIsLoggedAndChangesNothing) {
    Journal j;
    auto reg = two_rooms(j);
    drive::Driver d({.registry = &reg});
    d.load("room_a");
    d.load("no_such_room");
    EXPECT_EQ(d.active_scene(), "room_a");
    EXPECT_TRUE(d.shown("a"));
    ASSERT_EQ(d.errors().size(), 1u);
    EXPECT_NE(d.errors()[0].find("no_such_room"), std::string::npos);
}

TEST(SceneLoad, KeptObjectsSurviveAndAKeptChildKeepsItsRoot) {
    engine::SceneRegistry reg;
    reg.add("room", [](engine::SceneBuilder& s) {
        auto& parent = s.object("holder");
        s.object("tracker", &parent);
    });
    reg.add("other", [](engine::SceneBuilder&) {});
    drive::Driver d({.registry = &reg});
    d.load("room");
    // Only the child is named, but its parent has to survive the load too, or the child would lose
    // its place in the tree.
    d.rt().keep_alive(*d.rt().find("tracker"));
    d.load("other");
    EXPECT_TRUE(d.shown("holder"));
    EXPECT_TRUE(d.shown("tracker"));
}

TEST(Find, SeesOnlyShownObjectsFirstInCreationOrder) {
    drive::Driver d({.registry = nullptr});
    auto& rt = d.rt();
    Object& first = rt.create("twin");
    Object& second = rt.create("twin");
    Object& parent = rt.create("parent");
    Object& child = rt.create("child", &parent);
    EXPECT_EQ(rt.find("twin"), &first);
    first.set_active(false);
    EXPECT_EQ(rt.find("twin"), &second);
    parent.set_active(false);
    EXPECT_EQ(rt.find("child"), nullptr) << "a child of a hidden parent is not shown";
    EXPECT_EQ(parent.child("child"), &child) << "child paths find hidden children";
    // One twin is now hidden and the other marked for destruction, so no candidate is left even
    // though neither has been freed.
    rt.destroy(second);
    EXPECT_EQ(rt.find("twin"), nullptr) << "an object marked for destruction is never found";
    first.set_active(true);
    EXPECT_EQ(rt.find("twin"), &first);
    // Lookup goes by the current name, but a new name does not bring back an object already marked
    // for destruction.
    second.set_name("renamed");
    EXPECT_EQ(rt.find("renamed"), nullptr);
    first.set_name("renamed");
    EXPECT_EQ(rt.find("renamed"), &first);
}

TEST(Find, ChildPathsWalkNamesSeparatedBySlashes) {
    drive::Driver d;
    auto& rt = d.rt();
    Object& rig = rt.create("rig");
    Object& space = rt.create("space", &rig);
    Object& eye = rt.create("eye", &space);
    space.set_active(false);
    EXPECT_EQ(rig.child("space/eye"), &eye);
    EXPECT_EQ(rig.child("space/ear"), nullptr);
    // The first name in a path must be a direct child; a grandchild is not searched for by its
    // name alone.
    EXPECT_EQ(rig.child("eye"), nullptr);
}

TEST(Lifecycle, ObjectDestroyedInItsWakeNeverBegins) {
    struct SelfDestruct : engine::Component {
        int* calls = nullptr;
        // Destroys the object from inside its own first callback, while the runtime is still
        // bringing it up.
        void wake() override { runtime().destroy(object()); }
        void begin() override { ++*calls; }
        void frame() override { ++*calls; }
    };
    int calls = 0;
    drive::Driver d;
    // The pointer has to be set here, since begin and frame would dereference it if they were
    // called by mistake.
    d.load_fixture<SelfDestruct>("copy", [&](SelfDestruct& c) { c.calls = &calls; });
    EXPECT_FALSE(d.shown("copy"));
    EXPECT_EQ(d.rt().count_components<SelfDestruct>(), 0);
    d.run_frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(d.rt().object_count(), 0u);
}

TEST(Lifecycle, HiddenObjectWakesAndBeginsAtItsFirstActivation) {
    std::vector<std::string> journal;
    drive::Driver d;
    Recorder* rec = nullptr;
    // The batch puts off the wake until the lambda ends, so the object can be hidden first. The
    // empty journal below depends on this.
    d.rt().batch([&] {
        Object& o = d.rt().create("later");
        rec = &o.add<Recorder>();
        rec->journal = &journal;
        rec->tag = "r";
        o.set_active(false);
    });
    d.run_frames(2);
    EXPECT_TRUE(journal.empty());
    Object& o = rec->object();
    o.set_active(true);
    d.run_frames(1);
    o.set_active(false);
    d.run_frames(1);
    o.set_active(true);
    d.run_frames(1);
    // The second activation gives only another enabled: wake and begin happen once in a
    // component's life.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:wake", "r:enabled", "r:begin", "r:disabled", "r:enabled"}));
    EXPECT_EQ(rec->frames, 2) << "no per-frame calls while hidden";
}

TEST(Lifecycle, CountOfLiveComponentsIncludesHiddenOnes) {
    struct Tracker : engine::Component {};
    drive::Driver d;
    d.load_fixture<Tracker>("one");
    auto& two = d.load_fixture<Tracker>("two");
    two.object().set_active(false);
    EXPECT_EQ(d.rt().count_components<Tracker>(), 2);
    // The count drops as soon as the object is marked, without a frame having to run.
    d.rt().destroy(two.object());
    EXPECT_EQ(d.rt().count_components<Tracker>(), 1);
}

TEST(Lifecycle, DisabledComponentGetsNoFramesUntilEnabled) {
    drive::Driver d;
    auto& r = d.load_fixture<Recorder>("r");
    d.run_frames(2);
    r.set_enabled(false);
    d.run_frames(3);
    EXPECT_EQ(r.frames, 2);
    r.set_enabled(true);
    d.run_frames(1);
    EXPECT_EQ(r.frames, 3);
}

TEST(Lifecycle, NullReferenceIsLoggedAndEndsOnlyThatCallback) {
    struct Holder : engine::Component {
        engine::Ref<engine::Object> target;
        int frames = 0;
        void frame() override {
            // Counted before the failing line, so three frames give three counts and three logged
            // errors, showing that the component goes on being called.
            ++frames;
            target->set_active(true);
        }
    };
    drive::Driver d;
    auto& h = d.load_fixture<Holder>("h");
    d.run_frames(3);
    EXPECT_EQ(h.frames, 3);
    EXPECT_EQ(d.errors().size(), 3u);
    EXPECT_NE(d.errors()[0].find("NullReferenceException"), std::string::npos);
}

TEST(Lifecycle, ReferenceReadsNullOnceItsObjectIsGone) {
    drive::Driver d;
    Object& o = d.rt().create("gone");
    engine::Ref<Object> ref(o);
    d.rt().destroy(o);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    d.run_frames(1);
    EXPECT_FALSE(ref);
}

TEST(Copy, RerunsTheRecipeAndCopiesEnginePartState) {
    struct Counter : engine::Component {
        int clicks = 0;
    };
    drive::Driver d;
    engine::Object* original = nullptr;
    // Builds the whole subtree from nothing and returns its root, so it can be run again for a
    // copy under another parent.
    engine::Recipe recipe = [](engine::Runtime& rt, Object* parent) -> Object& {
        Object& o = rt.create("panel", parent);
        o.add<engine::Text>().set_text("initial");
        o.add<Counter>();
        rt.create("label", &o).add<engine::Text>();
        return o;
    };
    d.rt().batch([&] {
        original = &recipe(d.rt(), nullptr);
        original->set_recipe(recipe);
    });
    original->get<engine::Text>()->set_text("shown text");
    original->get<Counter>()->clicks = 5;
    original->child("label")->get<engine::Text>()->set_text("inner");
    original->transform().set_local_position({1, 2, 3});

    // Running the recipe alone would give the text "initial" and the default position; the copy
    // then takes over the text and transform of the original, for its child as well. The click
    // count stays at 0, because the engine carries over only the state of its own parts.
    Object* copy = d.rt().copy(*original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "panel(Clone)");
    EXPECT_EQ(copy->get<engine::Text>()->text(), "shown text");
    EXPECT_EQ(copy->child("label")->get<engine::Text>()->text(), "inner");
    EXPECT_EQ(copy->get<Counter>()->clicks, 0) << "application state starts afresh";
    EXPECT_EQ(copy->transform().local_position(), (engine::Vec3{1, 2, 3}));

    Object& plain = d.rt().create("plain");
    // An object without a recipe cannot be copied: the result is null and one error is logged.
    EXPECT_EQ(d.rt().copy(plain), nullptr);
    EXPECT_EQ(d.errors().size(), 1u);
}

TEST(PerRuntime, TwoRuntimesNeverShare) {
    struct Shared {
        int value = 0;
    };
    drive::Driver a, b;
    // Storage is looked up by runtime as well as by type, so writing 7 for one leaves the other at
    // its default.
    engine::PerRuntime<Shared>::of(a.rt()).value = 7;
    EXPECT_EQ(engine::PerRuntime<Shared>::of(b.rt()).value, 0);
    EXPECT_EQ(engine::PerRuntime<Shared>::of(a.rt()).value, 7);
}

TEST(SceneLoaded, ListenersHearNameAndModeWhileTheyLive) {
    engine::SceneRegistry reg;
    reg.add("room", [](engine::SceneBuilder&) {});
    reg.add("extra", [](engine::SceneBuilder&) {});
    struct Listener : engine::Component {
        std::vector<std::string> heard;
        void wake() override {
            // Passing the component ties the subscription to its life, so there is nothing to
            // unsubscribe by hand.
            scenes().on_loaded(*this, [this](const std::string& n, engine::LoadMode m) {
                heard.push_back(n + (m == engine::LoadMode::single ? "/single" : "/additive"));
            });
        }
    };
    drive::Driver d({.registry = &reg});
    auto& l = d.load_fixture<Listener>("listener");
    // Keeps the listener alive through the single load that follows, so that it can hear about it.
    d.rt().keep_alive(l.object());
    d.load("room");
    d.rt().scenes().load_additive("extra");
    d.run_frames(1);
    EXPECT_EQ(l.heard, (std::vector<std::string>{"room/single", "extra/additive"}));
    d.rt().destroy(l.object());
    d.load("room");  // the listener is gone: nothing may call it
    EXPECT_TRUE(d.errors().empty());
}

}  // namespace
