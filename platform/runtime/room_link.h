// What the room client needs of a way to the room server: ask whether it is there, make or take
// a seat by room name and open the room's socket, send frames, close. The simulated hub and the
// real network each provide one. Every callback runs inside pump(), on the main loop.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/multiplayer.h"
#include "platform/runtime/room_wire.h"

namespace rooms {

enum class Matchmaking { create, join_by_id };

struct LinkEvents {
    // A frame of the room's socket.
    std::function<void(wire::Bytes frame)> frame;
    // The socket ended: empty when closed as asked, else what ended it.
    std::function<void(std::string problem)> closed;
};

class RoomLink {
public:
    virtual ~RoomLink() = default;
    // The server's first answer: nullopt when it is there.
    virtual void hello(std::function<void(std::optional<Failure>)> done) = 0;
    // Matchmaking, then the socket of the seat it gave. `done` reports the matchmaking's
    // failure, or nullopt once the socket is being opened; frames follow through `events`.
    virtual void open(Matchmaking how, const std::string& room, const std::string& name, int max_players,
                      LinkEvents events, std::function<void(std::optional<Failure>)> done) = 0;
    virtual void send(wire::Bytes frame) = 0;
    // Sends what is queued, closes the socket and reports `closed` within 2 s.
    virtual void close() = 0;
    virtual void pump() = 0;
};

// The room client over a link: the runtime's Multiplayer service, pumped each frame.
std::shared_ptr<Multiplayer> install_room_client(engine::Runtime& rt, std::shared_ptr<RoomLink> link,
                                                 TemplateFactory templates = {});

}  // namespace rooms
