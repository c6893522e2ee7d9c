// The room service in process: one hub that several runtimes reach, keeping the same rooms and
// giving the same answers as the room server, on game time (every message arrives a set number
// of the receiver's frames after it was sent). Faults: a member that vanishes without leaving;
// full, closed and duplicate rooms arise as on the server. A raw client sends any frame at all.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/room_link.h"

namespace engine {
class Runtime;
}

namespace rooms::sim {

class RoomHub;

// One side of a socket on the hub: what the hub knows of a member.
class HubSocket {
public:
    virtual ~HubSocket() = default;
    virtual void deliver(wire::Bytes frame) = 0;
    virtual void end(std::string problem) = 0;
    // Seconds of game time on the member's side, for the message-rate bound.
    virtual double now() const = 0;
};

struct HubOptions {
    int delay_frames = 1;
};

class RoomHub : public std::enable_shared_from_this<RoomHub> {
public:
    explicit RoomHub(HubOptions options = {});
    ~RoomHub();

    int delay_frames() const { return options_.delay_frames; }
    // The hub's own lines, one per meeting event, as the server prints them.
    const std::vector<std::string>& events() const { return events_; }
    bool has_event(std::string_view fragment) const;

    // Matchmaking: the seat's session, or the refusal.
    struct Seat {
        std::string session;
        std::optional<Failure> refused;
    };
    Seat matchmake(Matchmaking how, const std::string& room, const std::string& name, int max_players);
    // The socket of a seat; the hub answers with its join frame.
    void connect(const std::string& session, HubSocket& socket);
    void receive(HubSocket& from, std::span<const std::uint8_t> frame);
    void disconnected(HubSocket& from);
    // Drops the member of that actor as a lost connection would: the others see it leave.
    bool vanish(const std::string& room, int actor);
    int member_count(const std::string& room) const;

private:
    struct Member;
    struct Spawn;
    struct Room;
    Room* room_of(const HubSocket& s, Member** member = nullptr);
    void join(Room& room, Member& m);
    void leave(Room& room, HubSocket& socket, const std::string& problem);
    void handle_data(Room& room, Member& m, const std::string& type, const wire::Bytes& body);
    void relay_bytes(Room& room, Member& m, const std::string& type, const wire::Bytes& body);
    void broadcast(Room& room, const wire::Bytes& frame, const HubSocket* except = nullptr);
    void refuse(Room& room, const Member& m, const std::string& what);
    void log(std::string line) { events_.push_back(std::move(line)); }

    HubOptions options_;
    std::map<std::string, std::unique_ptr<Room>> rooms_;
    std::map<std::string, std::pair<std::string, std::string>> seats_;   // session -> room, name
    std::uint64_t next_session_ = 1;
    std::vector<std::string> events_;
};

// The runtime's way to the hub.
std::shared_ptr<RoomLink> make_hub_link(engine::Runtime& rt, std::shared_ptr<RoomHub> hub);
// Makes the runtime's room client reach the hub.
void install_hub_client(engine::Runtime& rt, std::shared_ptr<RoomHub> hub, TemplateFactory templates);

// A client that speaks raw frames: it takes a seat, opens its socket and sends whatever it is
// given; what the hub sends it is kept in order.
class RawClient : public HubSocket {
public:
    RawClient(std::shared_ptr<RoomHub> hub, double clock_seconds = 0) : hub_(std::move(hub)), clock_(clock_seconds) {}
    ~RawClient() override;
    std::optional<Failure> open(Matchmaking how, const std::string& room, const std::string& name);
    void send(std::span<const std::uint8_t> frame);
    // Ends the socket without a leave, as a lost connection would.
    void close();
    void set_clock(double seconds) { clock_ = seconds; }

    std::vector<wire::Frame> received;   // parsed frames, oldest first
    bool ended = false;
    std::string end_problem;

    void deliver(wire::Bytes frame) override;
    void end(std::string problem) override;
    double now() const override { return clock_; }

private:
    std::shared_ptr<RoomHub> hub_;
    double clock_;
    bool open_ = false;
};

}  // namespace rooms::sim
