/*
 * Runs the same contract cases on the in-process fake and on a loopback room server that lives as
 * long as its test.
 */
#include <gtest/gtest.h>

#include "tests/platform/rooms/room_contract.h"

namespace rooms_test {
namespace {

TEST(RoomContract, HoldsOnTheInProcessFake) { run_contract(Meeting::On::fake); }

TEST(SlowRoomContract, HoldsOnTheLoopbackServer) {
    RoomServer server;
    ASSERT_TRUE(server.ready()) << "the room server did not start (run scripts/setup for its packages)";
    run_contract(Meeting::On::server, server.url());
}

}  // namespace
}  // namespace rooms_test
