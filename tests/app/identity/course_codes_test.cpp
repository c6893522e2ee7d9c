/*
 * Runs one table of cases through the function that adds a course code to a list of seven slots.
 * Each case gives the list before, the code, the expected return value and the list after, so a
 * refusal must also leave the list unchanged.
 */
#include <gtest/gtest.h>

#include "app/identity/course_codes.h"

namespace {

using identity::CourseCodes;

TEST(CourseCodes, ANewCodeTakesTheFirstEmptySlotUnlessHeldOrFull) {
    struct Case {
        const char* what;
        CourseCodes before;
        const char* code;
        bool added;
        CourseCodes after;
    };
    // Serves both as the result of filling the last slot and as the list that must refuse an
    // eighth code.
    const CourseCodes full = {"c1", "c2", "c3", "c4", "c5", "c6", "c7"};
    const Case cases[] = {
        {"an empty list", {}, "ABhvn01", true, {"ABhvn01"}},
        {"after the codes held", {"c1", "c2"}, "c3", true, {"c1", "c2", "c3"}},
        {"into a gap", {"c1", "", "c3"}, "c4", true, {"c1", "c4", "c3"}},
        {"into the last slot", {"c1", "c2", "c3", "c4", "c5", "c6"}, "c7", true, full},
        {"a code already held", {"c1", "c2"}, "c2", false, {"c1", "c2"}},
        {"a held code in a later slot", {"c1", "", "c3"}, "c3", false, {"c1", "", "c3"}},
        {"another case is another code", {"abc12"}, "ABC12", true, {"abc12", "ABC12"}},
        {"an eighth code", full, "c8", false, full},
        {"an empty code", {"c1"}, "", false, {"c1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Works on a copy, because the call changes the list it is given.
        CourseCodes codes = c.before;
        EXPECT_EQ(identity::add_course_code(codes, c.code), c.added);
        EXPECT_EQ(codes, c.after);
    }
}

}  // namespace
