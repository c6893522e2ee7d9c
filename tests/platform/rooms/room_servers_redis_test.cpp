// Two room server processes that share one Redis: a meeting made on one is joined through the
// other, and its ID cannot be taken again on either.
#include <gtest/gtest.h>

#include "tests/platform/rooms/room_fixture.h"

namespace rooms_test {
namespace {

TEST(SlowRoomServers, ShareTheirMeetingsThroughRedis) {
    RedisServer redis;
    ASSERT_TRUE(redis.ready()) << "no redis-server (run scripts/setup)";
    RoomServer first(120, redis.address());
    RoomServer second(120, redis.address());
    ASSERT_TRUE(first.ready() && second.ready());
    ASSERT_NE(first.url(), second.url());

    Meeting on_first(1, Meeting::On::server, first.url());
    Meeting on_second(2, Meeting::On::server, second.url());
    ASSERT_TRUE(on_first.connect(0));
    ASSERT_TRUE(on_first.create(0, "shared"));
    ASSERT_TRUE(on_second.connect(0));
    ASSERT_TRUE(on_second.join(0, "shared"));
    EXPECT_EQ(on_second.mp(0).local_actor(), 2);
    EXPECT_EQ(on_second.mp(0).master_actor(), 1);
    ASSERT_TRUE(on_first.until([&] { return on_first.notes(0).has("entered 2"); }));
    // Matchmaking chose the process that holds the meeting; the member went to its address.
    EXPECT_TRUE(first.process().printed("joined shared actor 2") || second.process().printed("joined shared actor 2"));

    ASSERT_TRUE(on_second.connect(1));
    EXPECT_FALSE(on_second.create(1, "shared"));
    EXPECT_EQ(on_second.notes(1).lines.back(), "create failed 409");
}

}  // namespace
}  // namespace rooms_test
