/*
 * Runs meeting rooms for clients in one process, seating members, relaying their messages and
 * removing them. matchmake reserves a seat and returns a session, connect turns that seat into a
 * member without a number, and the client's join frame gives it an actor number; from then on
 * receive checks its frames and passes them on. Members are found by their socket, so a socket
 * must live until leave has removed it. HubLink puts a delay in frames on what the hub sends,
 * while RawClient takes it at once.
 */
#include "platform/sim/room_hub.h"

#include <algorithm>
#include <functional>

#include "platform/runtime/runtime.h"
#include "platform/voice_chat.h"

namespace rooms::sim {

// With actor 0 a member fills a place in the room but gets no broadcasts and is left out of
// member_count. The socket is not owned.
struct RoomHub::Member {
    HubSocket* socket = nullptr;
    std::string name;
    int actor = 0;   // 0 until the client answered the join frame
    Properties props;
    std::deque<double> recent;   // send times within the last second
};

// Only the owner may move or remove it. The bone rotation stays empty until a pose brings one.
struct RoomHub::Spawn {
    std::uint64_t id = 0;
    int owner = 0;
    std::string template_path;
    engine::Vec3 pos;
    engine::Quat rot;
    std::optional<engine::Quat> bone;
    std::int64_t ref = 0;
};

// Actor and spawn numbers only grow, so neither is used twice in one room. reserved counts seats
// handed out but not yet connected, and master is 0 while no joined member holds the role.
struct RoomHub::Room {
    std::string name;
    int max = 6;
    bool open = true, visible = true;
    int next_actor = 1;
    int master = 0;
    int reserved = 0;
    std::string scene;
    std::int64_t scene_seq = 0;
    std::vector<Member> members;   // in join order
    std::map<std::uint64_t, Spawn> spawns;
    std::uint64_t next_spawn = 1;

    // The pointer goes into the member vector and is invalid once a member is added or removed.
    Member* by_socket(const HubSocket& s) {
        for (auto& m : members)
            if (m.socket == &s) return &m;
        return nullptr;
    }
};

namespace {

using wire::Packer;

void pack_player(Packer& p, int actor, const std::string& name, const Properties& props) {
    wire::pack_fields(p, "actor", actor, "name", name, "props", props);
}

// fill must pack one whole value, normally a map of fields; the buffer then becomes the body of a
// data frame.
template <class F>
wire::Bytes message(std::string_view type, F&& fill) {
    msgpack::sbuffer b;
    Packer p(b);
    fill(p);
    return wire::data_frame(type, b);
}

void pack_spawn(Packer& p, std::uint64_t id, int owner, const std::string& path, engine::Vec3 pos, engine::Quat rot,
                std::int64_t ref, std::int64_t scene) {
    wire::pack_fields(p, "id", id, "owner", owner, "template", path, "pos", pos, "rot", rot, "ref", ref, "scene", scene);
}

wire::Bytes actor_message(std::string_view type, int actor) {
    return message(type, [&](Packer& p) { wire::pack_fields(p, "actor", actor); });
}

wire::Bytes despawn_message(std::uint64_t id) {
    return message("despawn", [&](Packer& p) { wire::pack_fields(p, "id", id); });
}

bool is_map(const msgpack::object& o) { return o.type == msgpack::type::MAP; }

}  // namespace

RoomHub::RoomHub(HubOptions options) : options_(options) {}
RoomHub::~RoomHub() = default;

bool RoomHub::has_event(std::string_view fragment) const {
    return std::any_of(events_.begin(), events_.end(),
                       [&](const std::string& e) { return e.find(fragment) != std::string::npos; });
}

// Creating needs a valid, unused name. Every other way needs a room that exists, is open and has a
// place left. The name is shortened here, so the rest of the hub sees only the cut form.
RoomHub::Seat RoomHub::matchmake(Matchmaking how, const std::string& id, const std::string& name, int max_players) {
    auto it = rooms_.find(id);
    if (how == Matchmaking::create) {
        if (!wire::valid_room_name(id)) return {{}, Failure{400, "a meeting ID is 1 to 32 of A-Z a-z 0-9 _ -"}};
        if (it != rooms_.end()) return {{}, Failure{409, "meeting \"" + id + "\" exists"}};
        auto room = std::make_unique<Room>();
        room->name = id;
        // A size outside 1 to 6 becomes 6: 4 stays 4, while 0 and 9 both give 6.
        room->max = max_players >= 1 && max_players <= 6 ? max_players : 6;
        it = rooms_.emplace(id, std::move(room)).first;
        log("created " + id);
    } else {
        if (it == rooms_.end()) return {{}, Failure{522, "room \"" + id + "\" not found"}};
        if (!it->second->open) return {{}, Failure{403, "meeting \"" + id + "\" is closed"}};
        // Members who have not answered the join frame count too, and so do reservations: with a
        // size of 6, four members and two reserved seats leave no place.
        if (static_cast<int>(it->second->members.size()) + it->second->reserved >= it->second->max)
            return {{}, Failure{522, "room \"" + id + "\" is locked"}};
    }
    // Holds the place until connect, and keeps leave from erasing the room while the newcomer is
    // on the way.
    ++it->second->reserved;
    const std::string session = "s" + std::to_string(next_session_++);
    seats_[session] = {id, wire::cut_name(name)};
    return {session, std::nullopt};
}

void RoomHub::connect(const std::string& session, HubSocket& socket) {
    auto seat = seats_.find(session);
    if (seat == seats_.end()) {
        socket.deliver(wire::error_frame(4002, "seat reservation expired"));
        socket.end("the server refused the socket");
        return;
    }
    auto [room_name, name] = seat->second;
    // A session works once; a second connect with it is refused as expired.
    seats_.erase(seat);
    auto it = rooms_.find(room_name);
    if (it == rooms_.end()) {
        socket.end("the room has ended");
        return;
    }
    Room& room = *it->second;
    // The place passes from the reservation to the member added below, or is given up if the room
    // was closed in the meantime.
    --room.reserved;
    if (!room.open) {
        socket.deliver(wire::error_frame(403, "meeting \"" + room.name + "\" is closed"));
        socket.end("the server refused the socket");
        return;
    }
    room.members.push_back(Member{&socket, name});
    // The member has no actor yet; the client's answer to this frame leads receive to call join.
    socket.deliver(wire::join_frame(session));
}

void RoomHub::join(Room& room, Member& m) {
    // Numbered before the welcome is packed, so the newcomer finds itself in the member list. The
    // first to join a room without a master becomes master.
    m.actor = room.next_actor++;
    if (!room.master) room.master = m.actor;
    m.socket->deliver(message("welcome", [&](Packer& p) {
        std::vector<const Member*> joined;
        for (const auto& o : room.members)
            if (o.actor) joined.push_back(&o);
        // Members are stored in the order they connected, but they may answer the join frame in
        // another order, so the list is sorted by actor.
        std::sort(joined.begin(), joined.end(), [](auto* a, auto* b) { return a->actor < b->actor; });
        const auto field = [&](const char* key, const auto& value) {
            p.pack(key);
            wire::pack(p, value);
        };
        // Must equal the number of keys packed below, from room to spawns; otherwise the receiver
        // would misread the map.
        p.pack_map(9);
        field("room", room.name);
        field("actor", m.actor);
        field("master", room.master);
        field("open", room.open);
        field("visible", room.visible);
        field("max", room.max);
        p.pack("scene");
        wire::pack_fields(p, "name", room.scene, "seq", room.scene_seq);
        p.pack("members");
        p.pack_array(static_cast<std::uint32_t>(joined.size()));
        for (const auto* o : joined) pack_player(p, o->actor, o->name, o->props);
        p.pack("spawns");
        p.pack_array(static_cast<std::uint32_t>(room.spawns.size()));
        // Loading a scene clears the spawns, so all those left belong to the current scene number.
        // The reference is sent as 0, as it only concerns the member who asked for the spawn.
        for (const auto& [id, s] : room.spawns) pack_spawn(p, id, s.owner, s.template_path, s.pos, s.rot, 0, room.scene_seq);
    }));
    // The newcomer is skipped because its welcome already lists it. Its properties are empty,
    // since property changes are taken only after joining.
    broadcast(room, message("entered", [&](Packer& p) { pack_player(p, m.actor, m.name, {}); }), m.socket);
    log("joined " + room.name + " actor " + std::to_string(m.actor));
}

// Searches every room for the socket and leaves the member argument untouched when none is found.
// Both pointers are good only until the membership changes.
RoomHub::Room* RoomHub::room_of(const HubSocket& s, Member** member) {
    for (auto& [name, room] : rooms_)
        if (Member* m = room->by_socket(s)) {
            if (member) *member = m;
            return room.get();
        }
    return nullptr;
}

// Delivering must not add or remove members during this loop; HubLink queues the frame and
// RawClient stores it, so neither does.
void RoomHub::broadcast(Room& room, const wire::Bytes& frame, const HubSocket* except) {
    for (auto& m : room.members)
        if (m.actor && m.socket != except) m.socket->deliver(frame);
}

// Only writes to the log: the sender is not told. Ending the connection is a separate step for the
// caller.
void RoomHub::refuse(Room& room, const Member& m, const std::string& what) {
    log("refused " + room.name + " actor " + (m.actor ? std::to_string(m.actor) : "?") + ": " + what);
}

// Removes the member first, so the messages that follow reach only those who stay. One that never
// joined goes without any announcement. The member is destroyed here and the room may be too, so
// callers must not use either afterwards.
void RoomHub::leave(Room& room, HubSocket& socket, const std::string& problem) {
    auto it = std::find_if(room.members.begin(), room.members.end(), [&](const Member& m) { return m.socket == &socket; });
    if (it == room.members.end()) return;
    const int actor = it->actor;
    room.members.erase(it);
    socket.end(problem);
    if (actor) {
        // The leaver's spawns are taken away before its departure is announced, so the others
        // never hold a spawn of an actor they were told has left.
        for (auto s = room.spawns.begin(); s != room.spawns.end();) {
            if (s->second.owner == actor) {
                const auto id = s->first;
                s = room.spawns.erase(s);
                broadcast(room, despawn_message(id));
            } else {
                ++s;
            }
        }
        broadcast(room, actor_message("left", actor));
        log("left " + room.name + " actor " + std::to_string(actor) + (problem.empty() ? "" : " dropped"));
        if (actor == room.master) {
            room.master = 0;
            // The lowest remaining actor takes over: when 1 leaves 5, 2 and 3 behind, it is 2. If
            // nobody left has joined, the role stays 0 and the next to join takes it.
            for (const auto& m : room.members)
                if (m.actor && (!room.master || m.actor < room.master)) room.master = m.actor;
            if (room.master) {
                broadcast(room, actor_message("master", room.master));
                log("master " + room.name + " actor " + std::to_string(room.master));
            }
        }
    }
    if (room.members.empty() && room.reserved == 0) {
        // Copied because erasing the room destroys its own name, which the log line still needs.
        const std::string name = room.name;
        rooms_.erase(name);
        log("ended " + name);
    }
}

void RoomHub::disconnected(HubSocket& from) {
    if (Room* room = room_of(from)) leave(*room, from, "");
}

bool RoomHub::vanish(const std::string& room_name, int actor) {
    auto it = rooms_.find(room_name);
    if (it == rooms_.end()) return false;
    for (auto& m : it->second->members)
        if (m.actor == actor) {
            // The loop has to stop after this call, because it changes the vector being walked.
            leave(*it->second, *m.socket, "the connection was lost");
            return true;
        }
    return false;
}

int RoomHub::member_count(const std::string& room_name) const {
    auto it = rooms_.find(room_name);
    if (it == rooms_.end()) return 0;
    return static_cast<int>(std::count_if(it->second->members.begin(), it->second->members.end(),
                                          [](const Member& m) { return m.actor != 0; }));
}

void RoomHub::receive(HubSocket& from, std::span<const std::uint8_t> bytes) {
    Member* m = nullptr;
    Room* room = room_of(from, &m);
    if (!room) return;
    // As the server does: a frame over the bound or a flood ends that member's connection.
    if (bytes.size() > wire::payload_limit) {
        refuse(*room, *m, "a frame larger than 64 KiB");
        leave(*room, from, "the server closed the connection: the message was too big");
        return;
    }
    // The time is the sender's own game time, so the limit follows that clock and not the
    // computer's.
    const double now = from.now();
    // Counted before the frame is parsed, so unreadable frames use up the allowance too. The
    // window slides: a frame sent exactly one second ago no longer counts.
    m->recent.push_back(now);
    while (!m->recent.empty() && m->recent.front() <= now - 1.0) m->recent.pop_front();
    if (static_cast<int>(m->recent.size()) > wire::messages_per_second) {
        refuse(*room, *m, "more than 200 messages a second");
        leave(*room, from, "the server closed the connection: too many messages");
        return;
    }
    auto frame = wire::parse_frame(bytes);
    if (!frame) {
        refuse(*room, *m, "a frame that cannot be read");
        return;
    }
    switch (frame->code) {
    case wire::join:
        // A repeated join frame is ignored, so a member keeps its number. Data sent before joining
        // is dropped without a log entry.
        if (!m->actor) join(*room, *m);
        return;
    case wire::leave:
        leave(*room, from, "");
        return;
    case wire::data:
        if (m->actor) handle_data(*room, *m, frame->type, frame->body);
        return;
    case wire::data_bytes:
        if (m->actor) relay_bytes(*room, *m, frame->type, frame->body);
        return;
    default:
        refuse(*room, *m, "a frame of an unknown kind");
    }
}

// Calls and voice frames go on as they came, behind the sender's actor as the hub knows it; a
// call reaches its sender too, a voice frame only the others.
void RoomHub::relay_bytes(Room& room, Member& m, const std::string& type, const wire::Bytes& body) {
    const bool voice = type == "voice";
    if (!voice && type != "call") return refuse(room, m, "an unknown message \"" + type.substr(0, 40) + "\"");
    if (body.empty()) return refuse(room, m, voice ? "an empty voice frame" : "an empty call");
    if (voice && body.size() > voice::frame_byte_limit) return refuse(room, m, "a voice frame larger than 4 KiB");
    // The body is not decoded; the number is packed in front of it, so for actor 3 one byte of
    // value 3 comes first.
    msgpack::sbuffer stamp;
    Packer(stamp).pack(m.actor);
    wire::Bytes stamped(stamp.data(), stamp.data() + stamp.size());
    stamped.insert(stamped.end(), body.begin(), body.end());
    broadcast(room, wire::bytes_frame(type, stamped), voice ? m.socket : nullptr);
}

void RoomHub::handle_data(Room& room, Member& m, const std::string& type, const wire::Bytes& body) {
    auto payload = wire::unpack_whole(body);
    if (!payload) {
        // As the server does: a payload it cannot decode ends the sender's connection.
        refuse(room, m, "a payload that cannot be read");
        leave(room, *m.socket, "the server closed the connection: a message that cannot be read");
        return;
    }
    const msgpack::object& o = payload->get();
    const bool master = m.actor == room.master;
    if (type == "props") {
        auto changed = is_map(o) ? wire::as_properties(&o) : std::nullopt;
        if (!changed) return refuse(room, m, is_map(o) ? "a property of another kind" : "properties that are not a map");
        // Works on a copy, so going over the limit leaves the old properties whole. With a=1, b=2
        // held and b=3 sent, the member ends with a=1, b=3, and only b=3 is broadcast.
        Properties merged = m.props;
        for (const auto& [k, v] : *changed) merged[k] = v;
        if (merged.size() > wire::properties_limit) return refuse(room, m, "too many properties");
        m.props = std::move(merged);
        broadcast(room, message("props", [&](Packer& p) { wire::pack_fields(p, "actor", m.actor, "props", *changed); }));
    } else if (type == "spawn") {
        auto path = wire::as_string(wire::field(o, "template"));
        auto pos = wire::as_vec3(wire::field(o, "pos"));
        auto rot = wire::as_quat(wire::field(o, "rot"));
        auto scene = wire::as_int(wire::field(o, "scene"));
        if (!path || path->size() > 128 || !pos || !rot) return refuse(room, m, "a misshapen spawn");
        // A spawn sent just before a scene change reaches the hub with the old number: 1 is
        // refused once the room is at 2. One without a number is accepted.
        if (scene && *scene != room.scene_seq) return refuse(room, m, "a spawn for a scene that is past");
        // Only living spawns count, so a despawn makes room for another.
        const auto owned = std::count_if(room.spawns.begin(), room.spawns.end(),
                                         [&](const auto& s) { return s.second.owner == m.actor; });
        if (owned >= wire::spawns_per_member) return refuse(room, m, "more spawns than a member may have");
        Spawn s{room.next_spawn++, m.actor, *path, *pos, *rot, std::nullopt,
                wire::as_int(wire::field(o, "ref")).value_or(0)};
        room.spawns[s.id] = s;
        // The sender gets this as well, and its own reference comes back beside the id the hub
        // chose.
        broadcast(room, message("spawn", [&](Packer& p) {
            pack_spawn(p, s.id, s.owner, s.template_path, s.pos, s.rot, s.ref, room.scene_seq);
        }));
    } else if (type == "despawn") {
        auto id = wire::as_int(wire::field(o, "id"));
        // A negative id turns into a huge unsigned number, which is not found because ids count up
        // from 1.
        auto it = id ? room.spawns.find(static_cast<std::uint64_t>(*id)) : room.spawns.end();
        if (it == room.spawns.end() || it->second.owner != m.actor)
            return refuse(room, m, "a despawn of a spawn it does not own");
        room.spawns.erase(it);
        broadcast(room, despawn_message(static_cast<std::uint64_t>(*id)));
    } else if (type == "pose") {
        auto id = wire::as_int(wire::field(o, "id"));
        auto pos = wire::as_vec3(wire::field(o, "pos"));
        auto rot = wire::as_quat(wire::field(o, "rot"));
        const auto* bone_field = wire::field(o, "bone");
        auto bone = wire::as_quat(bone_field);
        // The bone may be missing, but one that is present and malformed refuses the whole pose,
        // before anything is changed.
        if (!pos || !rot || (bone_field && !bone)) return refuse(room, m, "a misshapen pose");
        auto it = id ? room.spawns.find(static_cast<std::uint64_t>(*id)) : room.spawns.end();
        if (it == room.spawns.end() || it->second.owner != m.actor)
            return refuse(room, m, "a pose of a spawn it does not own");
        it->second.pos = *pos;
        it->second.rot = *rot;
        // A pose without a bone leaves the last one in place.
        if (bone) it->second.bone = bone;
        broadcast(room, message("pose", [&](Packer& p) {
            if (bone) wire::pack_fields(p, "id", *id, "pos", *pos, "rot", *rot, "bone", *bone);
            else wire::pack_fields(p, "id", *id, "pos", *pos, "rot", *rot);
        }), m.socket);
    } else if (type == "scene") {
        if (!master) return refuse(room, m, "a scene load from a member that is not the master");
        auto name = wire::as_string(wire::field(o, "name"));
        if (!name || name->empty() || name->size() > 128) return refuse(room, m, "a misshapen scene load");
        // Spawns belong to the scene they were made in.
        while (!room.spawns.empty()) {
            // The id is copied before the entry goes. These despawns are sent ahead of the scene
            // message, so clients clear the old scene first.
            const auto id = room.spawns.begin()->first;
            room.spawns.erase(room.spawns.begin());
            broadcast(room, despawn_message(id));
        }
        room.scene = *name;
        // Rises even when the same scene is loaded again, which is what tells its spawns from
        // those of the earlier load.
        ++room.scene_seq;
        broadcast(room, message("scene", [&](Packer& p) { wire::pack_fields(p, "name", room.scene, "seq", room.scene_seq); }));
        log("scene " + room.name + " " + room.scene);
    } else if (type == "flags") {
        if (!master) return refuse(room, m, "room flags from a member that is not the master");
        auto open = wire::as_bool(wire::field(o, "open"));
        auto visible = wire::as_bool(wire::field(o, "visible"));
        if (!open || !visible) return refuse(room, m, "misshapen room flags");
        // Closing turns away newcomers in matchmake and connect; members already inside stay.
        room.open = *open;
        room.visible = *visible;
        broadcast(room, message("flags", [&](Packer& p) { wire::pack_fields(p, "open", room.open, "visible", room.visible); }));
        log("flags " + room.name + " open " + (room.open ? "true" : "false") + " visible " +
            (room.visible ? "true" : "false"));
    } else {
        refuse(room, m, "an unknown message \"" + type.substr(0, 40) + "\"");
    }
}

namespace {

// A runtime's link to the hub: what the hub sends waits in an inbox for the set number of this
// runtime's frames.
class HubLink final : public RoomLink, public HubSocket {
public:
    HubLink(engine::Runtime& rt, std::shared_ptr<RoomHub> hub) : rt_(rt), hub_(std::move(hub)) {}
    ~HubLink() override {
        if (open_) hub_->disconnected(*this);
    }

    void hello(std::function<void(std::optional<Failure>)> done) override {
        later([done = std::move(done)] { done(std::nullopt); });
    }

    void open(Matchmaking how, const std::string& room, const std::string& name, int max_players, LinkEvents events,
              std::function<void(std::optional<Failure>)> done) override {
        events_ = std::move(events);
        // The seat is sought when this item runs, not when open is called. done hears the result
        // first, as the join frame from connect waits for a later pump.
        later([=, this, done = std::move(done)] {
            auto seat = hub_->matchmake(how, room, name, max_players);
            done(seat.refused);
            if (seat.refused) return;
            // Set before connect, because a refusal there calls end, which ignores a link that is
            // not open and would lose the closed event.
            open_ = true;
            hub_->connect(seat.session, *this);
        });
    }

    void send(wire::Bytes frame) override {
        // Frames to the hub go at once; only what comes back waits.
        if (open_) hub_->receive(*this, frame);
    }

    void close() override {
        if (!open_) return;
        // Cleared first, so the hub's call to end returns early and the closed event is queued
        // once, with no problem text.
        open_ = false;
        hub_->disconnected(*this);
        later([this] {
            if (events_.closed) events_.closed("");
        });
    }

    void pump() override {
        ++pumps_;
        while (!inbox_.empty() && inbox_.front().due <= pumps_) {
            // Taken out before it runs, since it may queue more. Anything it adds is due at least
            // one pump later, so the loop ends.
            auto fn = std::move(inbox_.front().fn);
            inbox_.pop_front();
            fn();
        }
    }

    void deliver(wire::Bytes frame) override {
        later([this, frame = std::move(frame)]() mutable {
            if (events_.frame) events_.frame(std::move(frame));
        });
    }

    void end(std::string problem) override {
        if (!open_) return;
        open_ = false;
        later([this, problem = std::move(problem)] {
            if (events_.closed) events_.closed(problem);
        });
    }

    double now() const override { return rt_.time().exact_time; }

private:
    struct Item {
        std::uint64_t due;
        std::function<void()> fn;
    };
    void later(std::function<void()> fn) {
        // At least one pump ahead: with 10 pumps done and a delay of 3, the item is due at pump
        // 13. Only the front is tested for its due time, so order holds even if the delay shrinks.
        inbox_.push_back({pumps_ + static_cast<std::uint64_t>(std::max(1, hub_->delay_frames())), std::move(fn)});
    }

    engine::Runtime& rt_;
    std::shared_ptr<RoomHub> hub_;
    LinkEvents events_;
    bool open_ = false;
    std::uint64_t pumps_ = 0;
    std::deque<Item> inbox_;
};

}  // namespace

std::shared_ptr<RoomLink> make_hub_link(engine::Runtime& rt, std::shared_ptr<RoomHub> hub) {
    return std::make_shared<HubLink>(rt, std::move(hub));
}

void install_hub_client(engine::Runtime& rt, std::shared_ptr<RoomHub> hub, TemplateFactory templates) {
    install_room_client(rt, make_hub_link(rt, std::move(hub)), std::move(templates));
}

// Leaves the room if still connected, so the hub keeps no pointer to a destroyed client.
RawClient::~RawClient() {
    if (open_) hub_->disconnected(*this);
}

std::optional<Failure> RawClient::open(Matchmaking how, const std::string& room, const std::string& name) {
    auto seat = hub_->matchmake(how, room, name, 6);
    if (seat.refused) return seat.refused;
    // Set before connect so that end can clear it again. Such a late refusal is not returned here
    // but shows in ended and end_problem.
    open_ = true;
    hub_->connect(seat.session, *this);
    return std::nullopt;
}

void RawClient::send(std::span<const std::uint8_t> frame) {
    if (open_) hub_->receive(*this, frame);
}

void RawClient::close() {
    if (!open_) return;
    open_ = false;
    hub_->disconnected(*this);
}

void RawClient::deliver(wire::Bytes frame) {
    // Frames that do not parse are dropped, so received holds only readable ones.
    if (auto f = wire::parse_frame(frame)) received.push_back(std::move(*f));
}

// Also runs after the client's own close, with an empty problem, so ended alone does not mean the
// hub dropped it.
void RawClient::end(std::string problem) {
    open_ = false;
    ended = true;
    end_problem = std::move(problem);
}

}  // namespace rooms::sim
