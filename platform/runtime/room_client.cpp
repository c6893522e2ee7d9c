// The room client: mirrors the room the server keeps (members, master, flags, scene, spawns),
// turns the server's messages into the service's events on the main loop, follows the master's
// scene loads, spawns and relays the poses of its own objects, and delivers calls to the views
// of the scene they were sent from.
#include <algorithm>
#include <deque>

#include "platform/multiplayer.h"
#include "platform/runtime/room_link.h"
#include "platform/runtime/runtime.h"
#include "platform/voice_chat.h"

namespace rooms {
namespace {

// Least time in seconds between two rounds of poses, so at most about ten rounds a second.
constexpr double pose_period = 0.1;

// The listener is a bare pointer that is used only after the owner has been locked, so it has to
// live as long as the owner's object does.
struct ListenerEntry {
    std::weak_ptr<engine::Object> owner;
    RoomListener* listener;
};

// The reference is weak: the object may be destroyed locally while its entry stays, so users of
// the entry lock it first.
struct Spawned {
    std::weak_ptr<engine::Object> object;
    int owner = 0;
};

// A spawn the server announced for a scene this client is still loading.
struct HeldSpawn {
    std::uint64_t id = 0;
    int owner = 0;
    std::string template_path;
    engine::Vec3 position;
    engine::Quat rotation;
    // The number the spawning client gave its request. It is 0 when the message has none, which
    // matches no request because next_ref_ starts at 1.
    std::int64_t ref = 0;
};

// "props/crate" gives "crate", and a path without a slash is returned whole.
std::string last_part(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The state runs from disconnected through connecting to connected, which means the service has
// answered but no room socket is open. From there it goes through joining to joined, and back
// through leaving. Requests mostly just send something; the state moves on when the link calls
// back or when pump() runs. Room data is filled by the welcome message and emptied by clear_room()
// when the socket closes. Handlers set the state before they notify, so a listener may start the
// next request from inside its event.
class RoomClient final : public Multiplayer {
public:
    RoomClient(engine::Runtime& rt, std::shared_ptr<RoomLink> link, TemplateFactory templates)
        : rt_(rt), link_(std::move(link)), templates_(std::move(templates)) {}

    void connect() override {
        if (state_ != ClientState::disconnected) return;
        state_ = ClientState::connecting;
        link_->hello([this](std::optional<Failure> failed) {
            // A disconnect() made before the answer has already changed the state, so the late
            // answer is ignored.
            if (state_ != ClientState::connecting) return;
            if (failed) {
                state_ = ClientState::disconnected;
                rt_.log().warning("the room service cannot be reached: " + failed->message);
                notify([&](RoomListener& l) { l.on_disconnected(failed->message); });
                return;
            }
            state_ = ClientState::connected;
            notify([](RoomListener& l) { l.on_connected_to_master(); });
        });
    }

    // With a socket open, the change to disconnected is left to the link's callbacks, on_closed()
    // or a failed opening. Without one no callback would come, so a flag lets the next pump()
    // finish it. Either way the request itself raises no event.
    void disconnect() override {
        if (state_ == ClientState::disconnected || state_ == ClientState::disconnecting) return;
        const bool socket = socket_open_;
        state_ = ClientState::disconnecting;
        if (socket) {
            link_->send(wire::code_frame(wire::leave));
            link_->close();
        } else {
            settle_disconnect_ = true;
        }
    }

    // Also true while joining, leaving or disconnecting, so it doesn't tell whether a room can be
    // opened; open_room() needs the state connected.
    bool is_connected() const override {
        return state_ != ClientState::disconnected && state_ != ClientState::connecting;
    }
    ClientState state() const override { return state_; }
    void set_nickname(std::string name) override { nickname_ = std::move(name); }
    const std::string& nickname() const override { return nickname_; }
    void set_automatically_sync_scene(bool on) override { sync_scene_ = on; }
    bool automatically_sync_scene() const override { return sync_scene_; }
    void set_followed_scenes(std::function<bool(std::string_view)> follows) override { follows_ = std::move(follows); }

    void join_lobby() override { in_lobby_ = true; }
    void leave_lobby() override { in_lobby_ = false; }
    bool in_lobby() const override { return in_lobby_; }

    void create_room(std::string name, int max_players) override { open_room(Matchmaking::create, name, max_players); }
    void join_room(std::string name) override { open_room(Matchmaking::join_by_id, name, 0); }

    void leave_room() override {
        if (state_ != ClientState::joined) return;
        // From here in_room() is false, and messages that still arrive are passed over. The room
        // data stays until the socket closes, when on_closed() clears it and raises on_left_room.
        state_ = ClientState::leaving;
        link_->send(wire::code_frame(wire::leave));
        link_->close();
    }

    bool in_room() const override { return state_ == ClientState::joined; }
    std::string room_name() const override { return in_room() ? room_ : std::string(); }
    int max_players() const override { return max_players_; }
    bool room_open() const override { return open_; }
    bool room_visible() const override { return visible_; }
    // The master's own view changes at once, so that two changes in one frame both hold.
    void set_room_open(bool open) override {
        // Each message carries both flags. Closing and then hiding an open, visible room sends
        // open false, visible true, and then false, false; without the local update the second
        // message would open the room again.
        if (send_flags(open, visible_)) open_ = open;
    }
    void set_room_visible(bool visible) override {
        if (send_flags(open_, visible)) visible_ = visible;
    }

    std::vector<Player> players() const override {
        std::vector<Player> out;
        for (const auto& [actor, p] : members_) out.push_back(p);
        return out;
    }
    // The pointer leads into members_ and ends when that member leaves or the room is cleared, so
    // callers that notify listeners copy the player first.
    const Player* player(int actor) const override {
        auto it = members_.find(actor);
        return it == members_.end() ? nullptr : &it->second;
    }
    int local_actor() const override { return in_room() ? local_actor_ : 0; }
    int master_actor() const override { return in_room() ? master_ : 0; }

    void set_local_properties(const Properties& changed) override {
        if (!in_room()) {
            rt_.log().warning("member properties can only be set in a room");
            return;
        }
        // Nothing changes locally here; members_ is updated when a "props" message arrives in
        // on_props().
        send_message("props", [&](wire::Packer& p) { wire::pack(p, changed); });
    }

    void load_level(std::string scene) override {
        if (!is_master()) {
            rt_.log().warning("only the master loads a scene for every member: \"" + scene + "\" was not loaded");
            return;
        }
        // The master doesn't load here either. Its own load starts in follow_scene() when the
        // "scene" message arrives, as for the other members.
        send_message("scene", [&](wire::Packer& p) { wire::pack_fields(p, "name", scene); });
    }

    // The object is made at once, before the server knows of it. Until the server's "spawn"
    // message brings the same ref back, it waits in pending_ without an id; make_spawn() then
    // adopts it instead of making a second copy.
    engine::Object* spawn(std::string template_path, engine::Vec3 position, engine::Quat rotation) override {
        if (!in_room()) {
            rt_.log().warning("\"" + template_path + "\" was not spawned: the client is in no room");
            return nullptr;
        }
        engine::Object* made = instantiate(template_path, position, rotation);
        if (!made) return nullptr;
        const std::int64_t ref = next_ref_++;
        // Id 0 marks a spawn without the server's confirmation, and send_call() refuses calls on
        // such a view.
        made->get<NetworkView>()->bind_spawn(0, local_actor_);
        pending_[ref] = made->weak_from_this();
        send_message("spawn", [&](wire::Packer& p) {
            // The scene number tells which scene the object was spawned in.
            wire::pack_fields(p, "template", template_path, "pos", position, "rot", rotation, "ref", ref, "scene",
                              loaded_seq_);
        });
        return made;
    }

    // There is no call to stop listening: the entry goes once the owner's object has. Registering
    // twice means being told twice.
    void listen(engine::Component& owner, RoomListener& listener) override {
        listeners_.push_back({owner.object().weak_from_this(), &listener});
    }

    void send_voice(std::span<const std::uint8_t> frame) override {
        // Dropped without a log line, unlike calls.
        if (!in_room() || frame.empty() || frame.size() > voice::frame_byte_limit) return;
        link_->send(wire::bytes_frame("voice", frame));
    }

    void set_voice_receiver(VoiceReceiver receiver) override { voice_receiver_ = std::move(receiver); }

    // Own spawns still waiting for confirmation aren't in spawns_ and so aren't listed.
    std::vector<engine::Object*> spawns_of(int actor) const override {
        std::vector<engine::Object*> out;
        for (const auto& [id, s] : spawns_) {
            auto o = s.object.lock();
            if (s.owner == actor && o && !o->marked_for_destroy()) out.push_back(o.get());
        }
        return out;
    }

    // Views are kept as bare pointers and find_view() reads through them, so a view must be
    // detached before it dies.
    void attach(NetworkView& view) override { views_.push_back(&view); }
    void detach(NetworkView& view) override { std::erase(views_, &view); }

    void send_call(const NetworkView& view, std::string_view method, const std::vector<CallArg>& args) override {
        const std::string what = "the call " + std::string(method) + " of " + view.object().name();
        if (!in_room()) {
            rt_.log().warning(what + " was dropped: the client is in no room");
            return;
        }
        // Such a view has no id from the server yet, so there is nothing other clients could match
        // the call to.
        if (view.is_spawned() && view.spawn_id() == 0) {
            rt_.log().warning(what + " was dropped: the server has not confirmed its spawn yet");
            return;
        }
        // The call is stamped with the scene loaded here, which receivers compare with their own
        // in route_call().
        auto frame = wire::bytes_frame("call", wire::encode_call({view.view_id(), std::string(method), loaded_seq_, args}));
        // The limit applies to the whole frame with its header, not just to the arguments.
        if (frame.size() > wire::payload_limit) {
            rt_.log().warning(what + " was dropped: it is larger than 64 KiB");
            return;
        }
        link_->send(std::move(frame));
    }

    // Scene loads are settled before poses are sent, so that own spawns confirmed by the settling
    // are already in this round.
    void pump() {
        link_->pump();
        if (settle_disconnect_) {
            // The flag and the state are set before the event, so a listener can call connect()
            // from on_disconnected.
            settle_disconnect_ = false;
            state_ = ClientState::disconnected;
            notify([](RoomListener& l) { l.on_disconnected(""); });
        }
        settle_scene_load();
        relay_poses();
    }

private:
    template <class F>
    void notify(F&& f) {
        std::erase_if(listeners_, [](const ListenerEntry& e) { return e.owner.expired(); });
        // Iterates over a copy because a listener may call listen() or cause another notify(), and
        // both change listeners_.
        const auto now = listeners_;
        for (const auto& e : now) {
            // The lock keeps the owner alive during its callback. An owner that an earlier
            // listener marked for destruction is skipped.
            auto owner = e.owner.lock();
            if (!owner || owner->marked_for_destroy()) continue;
            rt_.guard([&] { f(*e.listener); });
        }
    }

    // fill runs before this returns, so callers may capture their locals by reference.
    template <class F>
    void send_message(std::string_view type, F&& fill) {
        msgpack::sbuffer b;
        wire::Packer p(b);
        fill(p);
        link_->send(wire::data_frame(type, b));
    }

    // Returns false when nothing was sent, so that the setters leave their local copy alone.
    bool send_flags(bool open, bool visible) {
        if (!is_master()) {
            rt_.log().warning("only the master opens, closes, shows or hides the room");
            return false;
        }
        send_message("flags", [&](wire::Packer& p) { wire::pack_fields(p, "open", open, "visible", visible); });
        return true;
    }

    void open_room(Matchmaking how, const std::string& name, int max_players) {
        const bool creating = how == Matchmaking::create;
        if (state_ != ClientState::connected) {
            // Code 0 is used for failures this client finds itself; those from the server carry
            // the code of its error frame.
            const Failure f{0, "the client is not connected to the room service, or already in a room"};
            rt_.log().warning(f.message);
            notify([&](RoomListener& l) { creating ? l.on_create_room_failed(f) : l.on_join_room_failed(f); });
            return;
        }
        state_ = ClientState::joining;
        // Kept because the failure may arrive much later, in on_closed(), and has to reach the
        // event that matches the request.
        creating_ = creating;
        // Otherwise a refusal from an earlier attempt would be reported as the reason for this
        // one.
        refusal_.reset();
        // Set before open(), so that a failure reported from inside that call isn't overwritten.
        socket_open_ = true;
        LinkEvents events{[this](wire::Bytes frame) { on_frame(frame); },
                          [this](std::string problem) { on_closed(problem); }};
        link_->open(how, name, wire::cut_name(nickname_), max_players, std::move(events),
                    [this](std::optional<Failure> failed) {
                        // Success changes nothing: the client stays in joining until the welcome
                        // message arrives.
                        if (!failed) return;
                        socket_open_ = false;
                        // disconnect() was called while the socket was still opening, so this
                        // counts as the end of the disconnect and not as a failed join.
                        if (state_ == ClientState::disconnecting) {
                            state_ = ClientState::disconnected;
                            notify([](RoomListener& l) { l.on_disconnected(""); });
                            return;
                        }
                        state_ = ClientState::connected;
                        fail_joining(*failed);
                    });
    }

    void fail_joining(const Failure& f) {
        rt_.log().warning(std::string(creating_ ? "the room was not created: " : "the room was not joined: ") +
                          std::to_string(f.code) + " " + f.message);
        notify([&](RoomListener& l) { creating_ ? l.on_create_room_failed(f) : l.on_join_room_failed(f); });
    }

    void on_closed(const std::string& problem) {
        socket_open_ = false;
        // The old state and whether there was a room are noted before clear_room(), because both
        // decide which events follow.
        const ClientState was = state_;
        const bool had_room = !room_.empty();
        clear_room();
        switch (was) {
        case ClientState::leaving:
            state_ = ClientState::connected;
            notify([](RoomListener& l) { l.on_left_room(); });
            return;
        case ClientState::joining:
            state_ = ClientState::connected;
            // An error frame sent before the close says more than the close itself, so it is
            // preferred over the link's text.
            fail_joining(refusal_.value_or(Failure{0, problem.empty() ? "the server closed the room" : problem}));
            return;
        case ClientState::disconnecting:
            state_ = ClientState::disconnected;
            // Leaving the room is reported before the disconnect, and only if a welcome had named
            // a room.
            if (had_room) notify([](RoomListener& l) { l.on_left_room(); });
            notify([](RoomListener& l) { l.on_disconnected(""); });
            return;
        // The usual case is a joined client whose socket closed without being asked to.
        default:
            state_ = ClientState::disconnected;
            rt_.log().warning("the connection to the room was lost: " + (problem.empty() ? "closed" : problem));
            if (had_room) notify([](RoomListener& l) { l.on_left_room(); });
            notify([&](RoomListener& l) { l.on_disconnected(problem); });
        }
    }

    // Spawns end with the room membership that made them, this client's own too.
    void clear_room() {
        // Entries whose object is already gone are skipped by the lock. The room's limit and flags
        // aren't reset, since the next welcome overwrites them.
        for (auto& [id, s] : spawns_)
            if (auto o = s.object.lock()) rt_.destroy(*o);
        for (auto& [ref, o] : pending_)
            if (auto live = o.lock()) rt_.destroy(*live);
        spawns_.clear();
        pending_.clear();
        room_.clear();
        members_.clear();
        local_actor_ = master_ = 0;
        held_calls_.clear();
        held_spawns_.clear();
        awaiting_.reset();
    }

    void on_frame(const wire::Bytes& bytes) {
        auto frame = wire::parse_frame(bytes);
        if (!frame) {
            rt_.log().warning("a frame from the room server that cannot be read was dropped");
            return;
        }
        switch (frame->code) {
        case wire::join:
            // Answers the server's join frame with one of its own. Membership starts later, with
            // the welcome message.
            link_->send(wire::code_frame(wire::join));
            return;
        case wire::error:
            // Only remembered here; on_closed() reports it if the socket closes while joining.
            refusal_ = Failure{frame->error_code, frame->error_text};
            return;
        case wire::data_bytes:
            if (frame->type == "call") on_call(frame->body);
            else if (frame->type == "voice") on_voice(frame->body);
            return;
        case wire::data:
            on_message(frame->type, frame->body);
            return;
        default:
            return;
        }
    }

    void on_message(const std::string& type, const wire::Bytes& body) {
        // payload owns the unpacked data that m refers to, so it has to live until the handler
        // returns.
        auto payload = wire::unpack_whole(body);
        if (!payload) {
            rt_.log().warning("a room message \"" + type + "\" that cannot be read was dropped");
            return;
        }
        const msgpack::object& m = payload->get();
        // Stays false for a type that no branch knows, so such a message gets the warning below as
        // well.
        bool ok = false;
        // Tested before in_room() because this is the message that makes the client a member.
        if (type == "welcome") ok = on_welcome(m);
        else if (!in_room()) ok = true;   // a message racing a leave
        else if (type == "entered") ok = on_entered(m);
        else if (type == "left") ok = on_left(m);
        else if (type == "master") ok = on_master(m);
        else if (type == "props") ok = on_props(m);
        else if (type == "flags") ok = on_flags(m);
        else if (type == "scene") ok = on_scene(m);
        else if (type == "spawn") ok = on_spawn(m);
        else if (type == "despawn") ok = on_despawn(m);
        else if (type == "pose") ok = on_pose(m);
        if (!ok) rt_.log().warning("a room message \"" + type + "\" of an unexpected shape was dropped");
    }

    std::optional<Player> read_player(const msgpack::object& m) {
        auto actor = wire::as_int(wire::field(m, "actor"));
        auto name = wire::as_string(wire::field(m, "name"));
        if (!actor || !name || *actor <= 0) return std::nullopt;
        Player p{static_cast<int>(*actor), *name, {}, false};
        // Missing properties mean none, but properties that can't be read make the whole player
        // invalid.
        if (const auto* props = wire::field(m, "props")) {
            auto read = wire::as_properties(props);
            if (!read) return std::nullopt;
            p.properties = std::move(*read);
        }
        return p;
    }

    // All required fields are read and checked before the first member is assigned, so a malformed
    // welcome leaves the client as it was, still joining.
    bool on_welcome(const msgpack::object& m) {
        if (state_ != ClientState::joining) return true;
        auto room = wire::as_string(wire::field(m, "room"));
        auto actor = wire::as_int(wire::field(m, "actor"));
        auto master = wire::as_int(wire::field(m, "master"));
        auto open = wire::as_bool(wire::field(m, "open"));
        auto visible = wire::as_bool(wire::field(m, "visible"));
        auto max = wire::as_int(wire::field(m, "max"));
        const auto* members = wire::field(m, "members");
        const auto* scene = wire::field(m, "scene");
        const auto* spawns = wire::field(m, "spawns");
        if (!room || !actor || !master || !open || !visible || !max || !members || !scene || !spawns ||
            members->type != msgpack::type::ARRAY || spawns->type != msgpack::type::ARRAY)
            return false;
        auto scene_name = wire::as_string(wire::field(*scene, "name"));
        auto scene_seq = wire::as_int(wire::field(*scene, "seq"));
        if (!scene_name || !scene_seq) return false;
        std::map<int, Player> read;
        for (std::uint32_t i = 0; i < members->via.array.size; ++i) {
            auto p = read_player(members->via.array.ptr[i]);
            if (!p) return false;
            // Marks the entry for this client by comparing it with the actor number the welcome
            // assigns to it.
            p->is_local = p->actor == *actor;
            read[p->actor] = std::move(*p);
        }
        room_ = *room;
        local_actor_ = static_cast<int>(*actor);
        master_ = static_cast<int>(*master);
        open_ = *open;
        visible_ = *visible;
        max_players_ = static_cast<int>(*max);
        members_ = std::move(read);
        // Joined and filled in before the event, so listeners can query the room and spawn at
        // once.
        state_ = ClientState::joined;
        loaded_seq_ = 0;
        notify([](RoomListener& l) { l.on_joined_room(); });
        // Comes before the spawns: if it starts a load, on_spawn() sees awaiting_ and holds them
        // for the new scene. A scene number of 0 starts no load.
        if (*scene_seq > 0) follow_scene(*scene_name, *scene_seq);
        // The result is ignored, so one unreadable spawn is passed over without refusing the whole
        // welcome.
        for (std::uint32_t i = 0; i < spawns->via.array.size; ++i) on_spawn(spawns->via.array.ptr[i]);
        return true;
    }

    bool on_entered(const msgpack::object& m) {
        auto p = read_player(m);
        if (!p) return false;
        // A member already known under this number is overwritten.
        members_[p->actor] = *p;
        notify([&](RoomListener& l) { l.on_player_entered_room(*p); });
        return true;
    }

    bool on_left(const msgpack::object& m) {
        auto actor = wire::as_int(wire::field(m, "actor"));
        if (!actor) return false;
        auto it = members_.find(static_cast<int>(*actor));
        // An unknown actor isn't a malformed message, so it returns true and no warning is logged.
        // The other handlers treat unknown ids the same way.
        if (it == members_.end()) return true;
        // Copied because the entry is erased before listeners hear of it; by then the member's
        // spawns are on their way out too.
        const Player gone = it->second;
        members_.erase(it);
        for (auto s = spawns_.begin(); s != spawns_.end();) {
            if (s->second.owner == gone.actor) {
                if (auto o = s->second.object.lock()) rt_.destroy(*o);
                // erase() returns the next entry, so the iterator moves forward only in the other
                // branch.
                s = spawns_.erase(s);
            } else {
                ++s;
            }
        }
        notify([&](RoomListener& l) { l.on_player_left_room(gone); });
        return true;
    }

    bool on_master(const msgpack::object& m) {
        auto actor = wire::as_int(wire::field(m, "actor"));
        if (!actor) return false;
        master_ = static_cast<int>(*actor);
        // The new master is stored even if it isn't a known member, but then no event is raised.
        if (const Player* p = player(master_)) {
            const Player now = *p;
            notify([&](RoomListener& l) { l.on_master_client_switched(now); });
        }
        return true;
    }

    bool on_props(const msgpack::object& m) {
        auto actor = wire::as_int(wire::field(m, "actor"));
        auto changed = wire::as_properties(wire::field(m, "props"));
        if (!actor || !changed) return false;
        auto it = members_.find(static_cast<int>(*actor));
        if (it == members_.end()) return true;
        // Merges key by key: {a: 1, b: 2} changed by {b: 3} becomes {a: 1, b: 3}.
        for (const auto& [k, v] : *changed) it->second.properties[k] = v;
        const Player now = it->second;
        notify([&](RoomListener& l) { l.on_player_properties_update(now, *changed); });
        return true;
    }

    // The flags have no event; listeners read them through room_open() and room_visible().
    bool on_flags(const msgpack::object& m) {
        auto open = wire::as_bool(wire::field(m, "open"));
        auto visible = wire::as_bool(wire::field(m, "visible"));
        if (!open || !visible) return false;
        open_ = *open;
        visible_ = *visible;
        return true;
    }

    bool on_scene(const msgpack::object& m) {
        auto name = wire::as_string(wire::field(m, "name"));
        auto seq = wire::as_int(wire::field(m, "seq"));
        if (!name || !seq) return false;
        // Spawns end with the scene they were made in.
        for (auto& [id, s] : spawns_)
            if (auto o = s.object.lock()) rt_.destroy(*o);
        spawns_.clear();
        pending_.clear();
        // These were announced for the scene now being replaced. Held calls may stay, as their
        // scene number decides later whether they are delivered or dropped.
        held_spawns_.clear();
        follow_scene(*name, *seq);
        return true;
    }

    void follow_scene(const std::string& name, std::int64_t seq) {
        if (!sync_scene_) {
            // With scene sync off nothing is loaded, but the number is taken over so that calls
            // stamped with it still match.
            loaded_seq_ = seq;
            return;
        }
        // Without a filter each scene is followed. A refused one means leaving, as the client
        // would no longer share the master's scene.
        if (follows_ && !follows_(name)) {
            rt_.log().warning("the master's load of \"" + name + "\" was not followed: this client leaves the room");
            leave_room();
            return;
        }
        // Replaces an earlier load that is still awaited, so the latest scene wins. loaded_seq_
        // keeps the old number until the load has settled.
        awaiting_ = Awaited{name, seq, rt_.time().frame};
        rt_.scenes().load(name);
    }

    // A scene asked for in one frame is loaded at that frame's end.
    void settle_scene_load() {
        // The name alone isn't enough: when the active scene is loaded again, it matches from the
        // start. A load asked for in frame 120 is looked at from frame 121 on.
        if (!awaiting_ || rt_.time().frame <= awaiting_->asked_in_frame) return;
        if (rt_.scenes().active_name() != awaiting_->name) return;
        // The new number has to be in place before the held calls are routed, as route_call()
        // compares with it.
        loaded_seq_ = awaiting_->seq;
        awaiting_.reset();
        auto spawns = std::move(held_spawns_);
        held_spawns_.clear();
        // Spawns go before calls, so that a held call to a spawned object finds its view.
        for (auto& s : spawns) make_spawn(s);
        // Moved out first because route_call() may put a call for a still later scene back into
        // held_calls_.
        auto calls = std::move(held_calls_);
        held_calls_.clear();
        for (auto& c : calls) route_call(c);
    }

    bool on_spawn(const msgpack::object& m) {
        auto id = wire::as_int(wire::field(m, "id"));
        auto owner = wire::as_int(wire::field(m, "owner"));
        auto path = wire::as_string(wire::field(m, "template"));
        auto pos = wire::as_vec3(wire::field(m, "pos"));
        auto rot = wire::as_quat(wire::field(m, "rot"));
        // Ids start at 1, since 0 stands for a spawn that isn't confirmed.
        if (!id || *id <= 0 || !owner || !path || !pos || !rot) return false;
        HeldSpawn s{static_cast<std::uint64_t>(*id), static_cast<int>(*owner), *path, *pos, *rot,
                    wire::as_int(wire::field(m, "ref")).value_or(0)};
        // While a scene is loading the object would be made in the old one, so the spawn waits for
        // settle_scene_load().
        if (awaiting_) held_spawns_.push_back(std::move(s));
        else make_spawn(s);
        return true;
    }

    void make_spawn(const HeldSpawn& s) {
        // An id that is already known isn't spawned twice.
        if (spawns_.count(s.id)) return;
        engine::Object* object = nullptr;
        // Refs are counted by each client for itself, so another owner's ref could equal one of
        // ours and must not be looked up.
        if (s.owner == local_actor_) {
            if (auto it = pending_.find(s.ref); it != pending_.end()) {
                if (auto o = it->second.lock()) object = o.get();
                pending_.erase(it);
            }
        }
        // Reached for the spawns of others and for own ones whose waiting object isn't found.
        if (!object) object = instantiate(s.template_path, s.position, s.rotation);
        // Without an object the id isn't recorded, and later poses or a despawn for it are passed
        // over.
        if (!object) return;
        object->get<NetworkView>()->bind_spawn(s.id, s.owner);
        spawns_[s.id] = {object->weak_from_this(), s.owner};
    }

    engine::Object* instantiate(const std::string& path, engine::Vec3 position, engine::Quat rotation) {
        // Without a factory, the runtime creates an object from the path itself.
        engine::Object* made = templates_ ? templates_(rt_, path) : &rt_.create(path);
        if (!made) {
            rt_.log().warning("there is no template \"" + path + "\" to spawn");
            return nullptr;
        }
        // "props/crate" becomes "crate(Clone)".
        made->set_name(last_part(path) + "(Clone)");
        made->transform().set_local_position(position);
        made->transform().set_local_rotation(rotation);
        // Makes sure there is a view; spawn() and make_spawn() use it without a test.
        if (!made->get<NetworkView>()) made->add<NetworkView>();
        return made;
    }

    bool on_despawn(const msgpack::object& m) {
        auto id = wire::as_int(wire::field(m, "id"));
        if (!id) return false;
        auto it = spawns_.find(static_cast<std::uint64_t>(*id));
        if (it == spawns_.end()) return true;
        if (auto o = it->second.object.lock()) rt_.destroy(*o);
        spawns_.erase(it);
        return true;
    }

    bool on_pose(const msgpack::object& m) {
        auto id = wire::as_int(wire::field(m, "id"));
        auto pos = wire::as_vec3(wire::field(m, "pos"));
        auto rot = wire::as_quat(wire::field(m, "rot"));
        const auto* bone_field = wire::field(m, "bone");
        auto bone = wire::as_quat(bone_field);
        // A missing bone is fine, but one that can't be read refuses the whole pose.
        if (!id || !pos || !rot || (bone_field && !bone)) return false;
        auto it = spawns_.find(static_cast<std::uint64_t>(*id));
        if (it == spawns_.end()) return true;
        auto o = it->second.object.lock();
        if (!o) return true;
        // Uses the same position and rotation that relay_poses() reads on the owner's side, not
        // the local ones.
        o->transform().set_position(*pos);
        o->transform().set_rotation(*rot);
        if (bone) {
            const auto* view = o->get<NetworkView>();
            // The message carries just a rotation; which child it applies to comes from the
            // receiver's own view.
            if (engine::Object* b = view && !view->synced_bone.empty() ? o->child(view->synced_bone) : nullptr)
                b->transform().set_local_rotation(*bone);
        }
        return true;
    }

    void relay_poses() {
        if (!in_room() || rt_.time().exact_time < next_pose_at_) return;
        // Counted from now and not from the last due time, so a long frame isn't followed by a
        // burst. With frames of 0.04 s, poses go out each third frame, 0.12 s apart.
        next_pose_at_ = rt_.time().exact_time + pose_period;
        for (const auto& [spawn_id, s] : spawns_) {
            // Each client sends the objects it owns. Unconfirmed ones aren't in spawns_, so no
            // pose leaves with id 0.
            if (s.owner != local_actor_) continue;
            auto o = s.object.lock();
            if (!o) continue;
            const std::uint64_t id = spawn_id;   // a lambda may not name a structured binding in clang 14
            const auto* view = o->get<NetworkView>();
            engine::Object* bone = view && !view->synced_bone.empty() ? o->child(view->synced_bone) : nullptr;
            send_message("pose", [&](wire::Packer& p) {
                if (bone)
                    wire::pack_fields(p, "id", id, "pos", o->transform().position(), "rot", o->transform().rotation(),
                                      "bone", bone->transform().local_rotation());
                else
                    wire::pack_fields(p, "id", id, "pos", o->transform().position(), "rot", o->transform().rotation());
            });
        }
    }

    void on_call(const wire::Bytes& bytes) {
        auto call = wire::decode_stamped_call(bytes);
        if (!call) {
            rt_.log().warning("a call that cannot be read was dropped");
            return;
        }
        // Calls also queue while older ones are still held, so that a newer call can't overtake
        // them.
        if (awaiting_ || !held_calls_.empty()) {
            held_calls_.push_back(std::move(*call));
            return;
        }
        route_call(*call);
    }

    // Voice is for now: nothing of it waits for a scene, and a frame of someone who is not (or
    // no longer) a member, or of this client itself, is nobody's to play.
    void on_voice(const wire::Bytes& bytes) {
        // The body is the sender's number in msgpack followed by the raw voice bytes; unpack()
        // moves offset to where those begin.
        std::size_t offset = 0;
        auto stamp = wire::unpack(bytes, offset);
        auto sender = stamp ? wire::as_int(&stamp->get()) : std::nullopt;
        // The min keeps the unsigned subtraction from wrapping. A body of 100 bytes with a
        // one-byte sender leaves 99.
        const std::size_t size = bytes.size() - std::min(offset, bytes.size());
        if (!sender || size == 0 || size > voice::frame_byte_limit) {
            rt_.log().warning("a voice frame that cannot be read was dropped");
            return;
        }
        if (*sender == local_actor_ || !members_.count(static_cast<int>(*sender))) {
            rt_.log().warning("a voice frame of actor " + std::to_string(*sender) + ", who is not a member, was dropped");
            return;
        }
        if (awaiting_ || !voice_receiver_) return;
        const auto sender_actor = static_cast<int>(*sender);
        // Called through a copy, because the receiver may replace itself with set_voice_receiver()
        // while it runs.
        auto receiver = voice_receiver_;
        // The span points into the received frame, so the receiver must not keep it after the
        // call.
        rt_.guard([&] { receiver(sender_actor, std::span<const std::uint8_t>(bytes).subspan(offset)); });
    }

    // A call waits while this client loads the sender's scene and is dropped once that scene
    // is past.
    void route_call(const wire::StampedCall& c) {
        // With scene 3 loaded, a call stamped 4 is held, one stamped 3 is delivered and one
        // stamped 2 is dropped.
        if (c.call.scene > loaded_seq_) {
            held_calls_.push_back(c);
            return;
        }
        if (c.call.scene < loaded_seq_) {
            rt_.log().info("the call " + c.call.method + " from actor " + std::to_string(c.sender) +
                           " belongs to a scene that is past and was dropped");
            return;
        }
        NetworkView* view = find_view(c.call.view);
        if (!view) {
            rt_.log().warning("the call " + c.call.method + " for \"" + c.call.view +
                              "\" was dropped: this scene has no such network view");
            return;
        }
        view->receive(CallInfo{c.sender}, c.call.method, c.call.args);
    }

    // Returns the first match in the order of attaching, and passes over objects marked for
    // destruction so that no call reaches them.
    NetworkView* find_view(const std::string& id) const {
        for (NetworkView* v : views_)
            if (v->view_id() == id && !v->object().marked_for_destroy()) return v;
        return nullptr;
    }

    struct Awaited {
        std::string name;
        std::int64_t seq;
        // Lets settle_scene_load() tell a finished load from the scene that was active when it was
        // asked for.
        std::uint64_t asked_in_frame;
    };

    engine::Runtime& rt_;
    std::shared_ptr<RoomLink> link_;
    TemplateFactory templates_;
    ClientState state_ = ClientState::disconnected;
    std::string nickname_;
    bool sync_scene_ = false;
    std::function<bool(std::string_view)> follows_;
    bool in_lobby_ = false;
    bool creating_ = false;
    // True from the start of an opening until it fails or the socket closes; disconnect() uses it
    // to choose its path.
    bool socket_open_ = false;
    bool settle_disconnect_ = false;
    std::optional<Failure> refusal_;

    // Empty outside a room, which is how on_closed() knows whether there was one to leave.
    std::string room_;
    int local_actor_ = 0, master_ = 0, max_players_ = 0;
    bool open_ = true, visible_ = true;
    std::map<int, Player> members_;

    // Number of the scene this client counts as loaded. Outgoing calls and spawns are stamped with
    // it.
    std::int64_t loaded_seq_ = 0;
    // Set while a followed scene is loading; spawns and calls are held and voice is dropped
    // meanwhile.
    std::optional<Awaited> awaiting_;
    std::deque<wire::StampedCall> held_calls_;
    std::vector<HeldSpawn> held_spawns_;
    std::map<std::uint64_t, Spawned> spawns_;
    // Own spawns not yet confirmed, by the ref sent with the request.
    std::map<std::int64_t, std::weak_ptr<engine::Object>> pending_;
    std::int64_t next_ref_ = 1;
    double next_pose_at_ = 0;

    std::vector<ListenerEntry> listeners_;
    std::vector<NetworkView*> views_;
    VoiceReceiver voice_receiver_;
};

}  // namespace

std::shared_ptr<Multiplayer> install_room_client(engine::Runtime& rt, std::shared_ptr<RoomLink> link,
                                                 TemplateFactory templates) {
    auto client = std::make_shared<RoomClient>(rt, std::move(link), std::move(templates));
    rt.provide<Multiplayer>(client);
    // The pump captures a bare pointer and doesn't keep the client alive, so the client has to
    // exist for as long as the runtime runs this pump.
    RoomClient* raw = client.get();
    rt.add_pump([raw] { raw->pump(); });
    return client;
}

}  // namespace rooms
