// Queued draws: a test chooses what the next draws return; out-of-range ones are its fault.
#include <gtest/gtest.h>

#include "platform/scene.h"

namespace {

TEST(RandomQueue, QueuedDrawsComeFirstInOrderThenTheSeededGeneratorAsBefore) {
    // Both start from the same seed, so the later comparison fails if a queued draw also advances
    // the generator.
    engine::Random queued(7), plain(7);
    queued.queue({4, 0});
    queued.queue({0.25f});
    EXPECT_EQ(queued.range(0, 5), 4);
    // The fraction was queued last but is drawn between the whole numbers, so the two kinds wait
    // in separate queues.
    EXPECT_FLOAT_EQ(queued.range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(queued.range(0, 5), 0);
    EXPECT_EQ(queued.queued(), 0u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(queued.range(0, 100), plain.range(0, 100));
}

TEST(RandomQueue, AQueuedDrawOutsideItsRangeThrows) {
    struct Case { int queued, lo, hi; };
    // The upper end of a whole-number range is excluded, so 5 is refused for 0 to 5.
    for (const Case c : {Case{5, 0, 5}, Case{-1, 0, 5}, Case{2, 3, 10}}) {
        SCOPED_TRACE(c.queued);
        engine::Random r;
        r.queue({c.queued});
        EXPECT_THROW(r.range(c.lo, c.hi), std::out_of_range);
    }
    engine::Random f;
    f.queue({1.5f});
    EXPECT_THROW(f.range(0.0f, 1.0f), std::out_of_range);
    // The refused 1.5 does not block the queue: this value is the next one drawn.
    f.queue({1.0f});
    EXPECT_FLOAT_EQ(f.range(0.0f, 1.0f), 1.0f) << "the fractional top is drawable";
}

}  // namespace
