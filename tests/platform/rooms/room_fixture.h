// What the room tests share: small scenes with a network view, a component that notes the
// service's events, one that notes the calls it receives, and the meeting of members that the
// contract runs on the in-process fake or on the loopback server.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drive/lockstep.h"
#include "platform/multiplayer.h"
#include "tests/platform/rooms/child_process.h"

namespace rooms_test {

// Notes the service's events as lines: "connected", "joined", "entered 2", "left 1", "master 2",
// "props 2 IsPlayerReady=true", "create failed 409", "join failed 522", "left room",
// "disconnected".
class EventNotes : public engine::Component, public rooms::RoomListener {
public:
    std::vector<std::string> lines;
    void wake() override;
    bool has(const std::string& line) const;

    void on_connected_to_master() override { lines.push_back("connected"); }
    void on_create_room_failed(const rooms::Failure& f) override;
    void on_join_room_failed(const rooms::Failure& f) override;
    void on_joined_room() override { lines.push_back("joined"); }
    void on_left_room() override { lines.push_back("left room"); }
    void on_player_entered_room(const rooms::Player& p) override;
    void on_player_left_room(const rooms::Player& p) override;
    void on_master_client_switched(const rooms::Player& p) override;
    void on_player_properties_update(const rooms::Player& p, const rooms::Properties& changed) override;
    void on_disconnected(const std::string&) override { lines.push_back("disconnected"); }
};

// On the scene's "EventHub": notes every "note" call (sender and arguments, as text) and every
// "count" call.
class CallNotes : public engine::Component {
public:
    std::vector<std::string> lines;
    void wake() override;
};

// Scenes: "rooms_lobby" (notes only), "room_a" and "room_b" (an EventHub with a view).
const engine::SceneRegistry& room_scenes();

// A meeting of `n` members on the fake (one hub) or on the loopback server; each member's
// driver has loaded "rooms_lobby" and holds its notes.
class Meeting {
public:
    enum class On { fake, server };
    Meeting(int n, On on, const std::string& server_url = {});

    drive::Lockstep& members() { return *members_; }
    drive::Driver& operator[](std::size_t i) { return (*members_)[i]; }
    rooms::Multiplayer& mp(std::size_t i);
    EventNotes& notes(std::size_t i);
    CallNotes* calls(std::size_t i);
    rooms::sim::RoomHub* hub() { return members_->hub(); }

    // Frames until pred() holds (at most 10 s of game time, or of the wall clock on the server).
    bool until(const std::function<bool()>& pred, float seconds = 10);
    // Member i connects and creates (or joins) `room`; returns whether it got in.
    bool connect(std::size_t i);
    bool create(std::size_t i, const std::string& room, int max_players = 6);
    bool join(std::size_t i, const std::string& room);
    // Members 0..n-1 connected, 0 created `room`, the others joined in order.
    bool gather(const std::string& room, std::size_t n);
    // Every member has `scene` active and loaded by the room client (its calls now arrive).
    bool all_in(const std::string& scene, std::size_t n);

private:
    void note_events(std::size_t i);
    std::unique_ptr<drive::Lockstep> members_;
};

std::string text_of(const rooms::Value& v);

}  // namespace rooms_test
