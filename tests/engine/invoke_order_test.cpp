/*
 * Checks the order of delayed calls that fall due within a single long frame, including calls
 * added or cancelled by a callback while that frame is running them.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "tests/engine/fixture_scenes.h"

namespace {

using engine_test::Journal;

TEST(Invoke, DueOnesRunEarliestFirstOncePerFrame) {
    drive::Driver d({.dt = 1.0f});
    auto& j = d.load_fixture<Journal>("j");
    auto& other = d.load_fixture<Journal>("other");
    j.invoke(j.note("b at 0.5"), 0.5f);
    j.invoke(j.note("a at 0.2"), 0.2f);
    j.invoke(j.note("c at 0.5, asked later"), 0.5f);
    // Ten periods fit into the one-second frame, yet it runs once per frame.
    j.invoke_repeating(j.note("tick"), 0.1f, 0.1f);
    j.invoke([&] {
        j.lines.push_back("d at 0.6 cancels the other's and adds one");
        other.cancel_invokes();
        j.invoke(j.note("e added, due now"), 0);
    }, 0.6f);
    // Due after the 0.6 s callback, so the cancel there reaches it in time.
    other.invoke(j.note("never: cancelled first"), 0.9f);
    j.invoke(j.note("not yet"), 1.5f);
    d.run_frames(1);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"tick", "a at 0.2", "b at 0.5", "c at 0.5, asked later",
                                                 "d at 0.6 cancels the other's and adds one", "e added, due now"}));
    j.lines.clear();
    d.run_frames(1);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"tick", "not yet"}));
}

}  // namespace
