// Which of a lesson's panels a user sees.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/driver.h"

namespace lesson_test {

using Names = std::vector<std::string>;

inline void expect_shown(drive::Driver& d, const Names& shown, const Names& hidden) {
    for (const auto& n : shown) EXPECT_TRUE(d.shown(n)) << n << " shown";
    for (const auto& n : hidden) EXPECT_FALSE(d.shown(n)) << n << " hidden";
}

}  // namespace lesson_test
