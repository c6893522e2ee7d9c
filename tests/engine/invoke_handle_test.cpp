/*
 * Exercises the handle that scheduling a delayed or repeating callback gives back: whether its
 * call is still due, how long it has left, and what cancelling it touches. Each test builds a
 * driver with a fixed frame length, loads one journal component, schedules callbacks on it and
 * advances whole frames. The callbacks append to the component's lines or raise a local counter,
 * so the checks can compare what the handle claims with what really ran.
 */
#include <gtest/gtest.h>

#include <optional>

#include "drive/driver.h"
#include "tests/engine/fixture_scenes.h"

namespace {

using engine::InvokeHandle;
using engine_test::Journal;

TEST(InvokeHandle, CancelsOnlyItsOwnInvocation) {
    drive::Driver d({.dt = 1.0f});
    auto& j = d.load_fixture<Journal>("j");
    // Both calls are due at 0.5 s, inside the same one-second frame, so a cancel that matched by
    // due time or by component would take the second one too.
    InvokeHandle first = j.invoke(j.note("first"), 0.5f);
    InvokeHandle second = j.invoke(j.note("second"), 0.5f);
    first.cancel();
    EXPECT_FALSE(first.pending());
    EXPECT_TRUE(second.pending());
    EXPECT_TRUE(j.is_invoking());
    d.run_frames(1);
    EXPECT_EQ(j.lines, std::vector<std::string>{"second"});
    EXPECT_FALSE(second.pending()) << "a one-off invocation is over once it has run";
}

TEST(InvokeHandle, StopsARepeatingInvocationBetweenItsCalls) {
    drive::Driver d({.dt = 1.0f});
    auto& j = d.load_fixture<Journal>("j");
    // The first call comes after 1 s and the next 1 s later, so two one-second frames give two
    // calls.
    InvokeHandle tick = j.invoke_repeating(j.note("tick"), 1, 1);
    d.run_frames(2);
    ASSERT_EQ(j.lines.size(), 2u);
    EXPECT_TRUE(tick.pending());
    tick.cancel();
    d.run_frames(3);
    EXPECT_EQ(j.lines.size(), 2u);
    EXPECT_FALSE(tick.pending());
    EXPECT_FALSE(j.is_invoking());
}

TEST(InvokeHandle, TimeLeftCountsDownOnGameTimeAndRestartsEachPeriod) {
    // A period of -1 marks a one-off row and selects invoke over invoke_repeating below.
    constexpr float once = -1;
    struct Case {
        const char* what;
        float period;
        int frames;
        // Empty when no call is due any more.
        std::optional<float> left;
    };
    // Due first after one second, with frames of a quarter second.
    const Case cases[] = {
        {"one-off, before any frame", once, 0, 1.0f},
        {"one-off, a frame later", once, 1, 0.75f},
        {"one-off, the frame before its call", once, 3, 0.25f},
        {"one-off, once it has run", once, 4, std::nullopt},
        {"repeating, at its first call", 0.5f, 4, 0.5f},
        {"repeating, between calls", 0.5f, 5, 0.25f},
        {"repeating, at its second call", 0.5f, 6, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drive::Driver d({.dt = 0.25f});
        auto& j = d.load_fixture<Journal>("j");
        InvokeHandle h = c.period == once ? j.invoke(j.note("call"), 1) : j.invoke_repeating(j.note("call"), 1, c.period);
        // Five frames of 0.25 s reach 1.25 s; a call repeating every 0.5 s ran at 1 s and is next
        // due at 1.5 s, so 0.25 is left. These steps are exact in binary, which lets the floats be
        // compared for equality.
        d.run_frames(c.frames);
        EXPECT_EQ(h.time_left(), c.left);
    }
}

TEST(InvokeHandle, OutlivesItsInvocationHarmlessly) {
    struct Case {
        const char* what;
        // Takes the optional itself, not the driver, so that a row can destroy the whole runtime.
        std::function<void(std::optional<drive::Driver>&, Journal&)> end;
    };
    const Case cases[] = {
        {"the component cancels all its invocations", [](auto&, Journal& j) { j.cancel_invokes(); }},
        {"its object is destroyed, not yet freed", [](auto& d, Journal& j) { d->rt().destroy(j.object()); }},
        {"its object is freed",
         [](auto& d, Journal& j) {
             d->rt().destroy(j.object());
             d->run_frames(1);
         }},
        {"the runtime is gone", [](auto& d, Journal&) { d.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<drive::Driver> d(std::in_place, host::Options{.dt = 1.0f});
        auto& j = d->load_fixture<Journal>("j");
        // The counter and the handle live outside the runtime, so both can still be read after the
        // component is freed.
        int calls = 0;
        InvokeHandle h = j.invoke_repeating([&calls] { ++calls; }, 1, 1);
        c.end(d, j);
        EXPECT_FALSE(h.pending());
        EXPECT_EQ(h.time_left(), std::nullopt);
        h.cancel();
        // Two one-second frames would reach the first two calls if the invocation had survived.
        if (d) d->run_frames(2);
        EXPECT_EQ(calls, 0);
    }
}

TEST(InvokeHandle, CopiesNameTheSameInvocationAndAMovedFromOneIsEmpty) {
    drive::Driver d({.dt = 1.0f});
    auto& j = d.load_fixture<Journal>("j");
    InvokeHandle original = j.invoke(j.note("call"), 1);
    const InvokeHandle copy = original;
    InvokeHandle moved = std::move(original);
    EXPECT_FALSE(original.pending());
    EXPECT_TRUE(copy.pending());
    // Cancelling through one handle shows in the other, as both refer to one invocation.
    moved.cancel();
    EXPECT_FALSE(copy.pending());
    EXPECT_FALSE(InvokeHandle{}.pending());
    EXPECT_EQ(InvokeHandle{}.time_left(), std::nullopt);
    d.run_frames(1);
    EXPECT_TRUE(j.lines.empty());
}

}  // namespace
