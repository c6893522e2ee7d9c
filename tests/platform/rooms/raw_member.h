// A member that speaks raw frames, on the fake or on the loopback server: it takes a seat, opens
// the socket, answers the join frame and then sends whatever a test gives it.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/sim/room_hub.h"

namespace rooms_test {

class RawMember {
public:
    virtual ~RawMember() = default;
    // Nullopt once it is in the room.
    virtual std::optional<rooms::Failure> open(rooms::Matchmaking how, const std::string& room,
                                               const std::string& name) = 0;
    virtual void send(std::span<const std::uint8_t> frame) = 0;
    // The connection ends without a leave.
    virtual void vanish() = 0;
};

std::unique_ptr<RawMember> raw_on_hub(std::shared_ptr<rooms::sim::RoomHub> hub);
std::unique_ptr<RawMember> raw_on_server(const std::string& url);

}  // namespace rooms_test
