/*
 * Tests coroutine routines and delayed calls owned by components: when they resume, and what ends
 * them. A scripted component notes the frame number at each step, so waits can be checked to the
 * exact frame. Routines are started through their component, which returns a handle for asking
 * whether they run or for stopping them. Other tests end the object, the runtime or the routine
 * itself and check that nothing runs afterwards.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"

namespace {

// Runs a scripted routine and notes the frame at which each step ran.
struct Stepper : engine::Component {
    std::vector<std::uint64_t> steps;
    bool flag = false;
    void mark() { steps.push_back(time().frame); }

    // Goes through each kind of wait in turn, with a mark on both sides, so neighbouring entries
    // in steps give the length of the wait between them.
    engine::Routine waits() {
        mark();
        co_await engine::next_frame();
        mark();
        co_await engine::frames(2);
        mark();
        co_await engine::seconds(0.5f);
        mark();
        co_await engine::until([this] { return flag; });
        mark();
    }
    engine::Routine forever() {
        for (;;) {
            mark();
            co_await engine::next_frame();
        }
    }
    engine::Routine child() {
        co_await engine::frames(3);
        mark();
    }
    engine::Routine parent() {
        // Starts the child and resumes on the frame after the child has finished, not in the same
        // one.
        co_await child();
        mark();
    }
};

TEST(Routine, RunsAtOnceToItsFirstWaitThenResumesOnLaterFrames) {
    drive::Driver d;  // 64 frames a second
    auto& s = d.load_fixture<Stepper>("s");
    d.run_frames(1);
    s.start(s.waits());
    ASSERT_EQ(s.steps, (std::vector<std::uint64_t>{1}));
    d.run_frames(3);
    // Started in frame 1, it marks at once, then at 2 after one frame and at 4 after two more.
    // Half a second adds 32 frames, which gives 36.
    EXPECT_EQ(s.steps, (std::vector<std::uint64_t>{1, 2, 4}));
    d.run_frames(32);
    EXPECT_EQ(s.steps.back(), 36u) << "half a second is 32 frames of 1/64 s";
    d.run_frames(5);
    // The condition is still false, so five more frames add no step; it is tested again each frame
    // until the flag is set.
    EXPECT_EQ(s.steps.size(), 4u);
    s.flag = true;
    d.run_frames(1);
    EXPECT_EQ(s.steps.size(), 5u);
}

TEST(Routine, EndsWithItsObjectWhenDestroyedOrHidden) {
    drive::Driver d;
    auto& s = d.load_fixture<Stepper>("s");
    auto handle = s.start(s.forever());
    d.run_frames(2);
    EXPECT_TRUE(handle.running());
    s.object().set_active(false);
    EXPECT_FALSE(handle.running());
    s.object().set_active(true);
    d.run_frames(2);
    // One step came from the start itself and two from the frames before hiding; the two frames
    // after showing the object again add none.
    EXPECT_EQ(s.steps.size(), 3u) << "a hidden object's routine does not come back";

    auto again = s.start(s.forever());
    d.rt().destroy(s.object());
    // The routine ends as soon as the object is marked, before a frame has freed it.
    EXPECT_FALSE(again.running());
    d.run_frames(2);
    EXPECT_EQ(d.rt().scheduler().live_routines(), 0u);
}

TEST(Routine, SuspendedRoutineIsFreedWithItsRuntime) {
    struct Noted {
        bool* freed;
        ~Noted() { *freed = true; }
    };
    struct Waiter : engine::Component {
        bool* freed = nullptr;
        engine::Routine wait_long() {
            // Lives in the coroutine's own frame. The 100-second wait does not finish here, so its
            // destructor runs only if the suspended coroutine is destroyed.
            Noted local{freed};
            co_await engine::seconds(100);
        }
    };
    // Declared outside the driver's scope, because the destructor writes to it while the runtime
    // is being torn down.
    bool freed = false;
    {
        drive::Driver d;
        auto& w = d.load_fixture<Waiter>("w", [&](Waiter& c) { c.freed = &freed; });
        w.start(w.wait_long());
        d.run_frames(1);
        EXPECT_FALSE(freed);
    }
    EXPECT_TRUE(freed);
}

TEST(Routine, StopsThroughItsHandle) {
    drive::Driver d;
    auto& s = d.load_fixture<Stepper>("s");
    auto handle = s.start(s.forever());
    d.run_frames(1);
    handle.stop();
    d.run_frames(3);
    // One step at the start and one in the single frame before the stop.
    EXPECT_EQ(s.steps.size(), 2u);
    EXPECT_FALSE(handle.running());
}

TEST(Routine, AwaitingAnotherRoutineWaitsForItsEnd) {
    drive::Driver d;
    auto& s = d.load_fixture<Stepper>("s");
    s.start(s.parent());
    // The child waits three frames, so two are not enough for any mark. The third brings the
    // child's and the fourth the parent's.
    d.run_frames(2);
    EXPECT_TRUE(s.steps.empty());
    d.run_frames(1);
    ASSERT_EQ(s.steps.size(), 1u);
    d.run_frames(1);
    EXPECT_EQ(s.steps.size(), 2u);
}

TEST(Routine, ErrorInsideIsLoggedAndEndsOnlyThatRoutine) {
    struct Faulty : engine::Component {
        engine::Ref<engine::Object> missing;
        int after = 0;
        engine::Routine run() {
            // Waiting first makes the error happen in a later resume, inside the runtime's frame,
            // and not within start.
            co_await engine::next_frame();
            missing->set_active(false);
            ++after;
        }
    };
    drive::Driver d;
    auto& f = d.load_fixture<Faulty>("f");
    auto h = f.start(f.run());
    d.run_frames(2);
    EXPECT_FALSE(h.running());
    EXPECT_EQ(f.after, 0);
    EXPECT_EQ(d.errors().size(), 1u);
}

TEST(Invoke, RepeatsOnGameTimeAndCanBeCancelled) {
    struct Ticker : engine::Component {
        std::vector<float> at;
        void wake() override {
            invoke_repeating([this] { at.push_back(time().time); }, 5, 5);
        }
    };
    drive::Driver d;
    auto& t = d.load_fixture<Ticker>("t");
    d.run_for(15.1f);
    // Frames of 1/64 s add up exactly in binary, so the times can be compared for equality. The
    // extra 0.1 s makes sure the call at 15 is included.
    EXPECT_EQ(t.at, (std::vector<float>{5, 10, 15}));
    t.cancel_invokes();
    EXPECT_FALSE(t.is_invoking());
    d.run_for(10);
    EXPECT_EQ(t.at.size(), 3u);
}

TEST(Invoke, OnceAndGoneWithItsObject) {
    int calls = 0;
    struct Once : engine::Component {};
    drive::Driver d;
    auto& a = d.load_fixture<Once>("a");
    auto& b = d.load_fixture<Once>("b");
    a.invoke([&] { ++calls; }, 1);
    b.invoke([&] { ++calls; }, 1);
    // Destroyed before its call is due, so of the two scheduled calls only the other component's
    // runs.
    d.rt().destroy(b.object());
    d.run_for(3);
    EXPECT_EQ(calls, 1);
}

TEST(Guarded, CallbackIsDroppedOnceItsObjectIsGone) {
    struct Owner : engine::Component {};
    drive::Driver d;
    auto& o = d.load_fixture<Owner>("o");
    int calls = 0;
    auto cb = o.guarded([&] { ++calls; });
    cb();
    d.rt().destroy(o.object());
    // Dropped although the object is only marked and not yet freed; the call after the next frame
    // covers the freed case.
    cb();
    d.run_frames(1);
    cb();
    EXPECT_EQ(calls, 1);
}

}  // namespace
