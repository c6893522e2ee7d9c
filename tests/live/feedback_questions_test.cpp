// The feedback questions reply: each question changes only to a text its key holds.
#include <gtest/gtest.h>

#include "live/voip_feedback/feedback_questions.h"
#include "platform/runtime/log.h"

namespace {

TEST(FeedbackQuestions, EachKeyThatHoldsATextReplacesItsQuestion) {
    const live::FeedbackQuestions current = {"a", "b", "c", "d", "e"};
    struct Case {
        const char* what;
        const char* reply;
        // An empty string counts as a text: in "not texts", key 5 blanks its question without a
        // warning.
        live::FeedbackQuestions expected;
        // One log entry for each of the five keys that is missing or not a string: the second
        // reply lacks 1, 3 and 4, so 3, and its extra key 6 adds none. A reply that is no JSON
        // object gives one in all.
        std::size_t warnings;
    };
    const Case cases[] = {
        {"all five", R"({"1":"one","2":"two","3":"three","4":"four","5":"five"})",
         {"one", "two", "three", "four", "five"}, 0},
        {"missing keys", R"({"2":"two","5":"five","6":"six"})", {"a", "two", "c", "d", "five"}, 3},
        {"not texts", R"({"1":1,"2":null,"3":["x"],"4":{"t":"x"},"5":""})", {"a", "b", "c", "d", ""}, 4},
        {"an array", R"(["one","two","three","four","five"])", current, 1},
        {"not JSON", "<html>502</html>", current, 1},
        {"empty", "", current, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Log log;
        EXPECT_EQ(live::apply_feedback_questions(current, c.reply, log), c.expected);
        EXPECT_EQ(log.entries().size(), c.warnings);
    }
}

}  // namespace
