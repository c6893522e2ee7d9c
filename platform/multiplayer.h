// Multiplayer rooms as components see them: connect under a display name, create or join a room
// by its name, the members by actor number and the master, each member's own properties, scene
// loads that every member follows, objects spawned for everyone, and calls to all members carried
// by the network view of an object. Every event reaches its listeners on the main loop, in the
// runtime's pump.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/scene.h"

namespace rooms {

// A member property: what every member is told when its owner sets it.
using Value = std::variant<bool, std::int64_t, double, std::string>;
using Properties = std::map<std::string, Value>;

struct Player {
    int actor = 0;
    std::string name;
    Properties properties;
    bool is_local = false;

    const Value* property(std::string_view key) const;
};

enum class ClientState { disconnected, connecting, connected, joining, joined, leaving, disconnecting };

// Why an operation of the service failed: the server's code and text.
struct Failure {
    int code = 0;
    std::string message;
};

// The service's events. A component that wants them derives from this and listens through
// `Multiplayer::listen`; it hears nothing once its object is gone.
class RoomListener {
public:
    virtual ~RoomListener() = default;
    virtual void on_connected_to_master() {}
    virtual void on_create_room_failed(const Failure&) {}
    virtual void on_join_room_failed(const Failure&) {}
    virtual void on_joined_room() {}
    virtual void on_left_room() {}
    virtual void on_player_entered_room(const Player&) {}
    virtual void on_player_left_room(const Player&) {}
    virtual void on_master_client_switched(const Player&) {}
    virtual void on_player_properties_update(const Player&, const Properties& /*changed*/) {}
    virtual void on_disconnected(const std::string& /*cause*/) {}
};

// The argument kinds a call may carry. A float stays a float and an int an int on every member.
using CallArg = std::variant<int, float, std::string, bool, std::vector<int>, std::vector<float>>;

// What a receiver learns of a call beyond its arguments.
struct CallInfo {
    int sender = 0;   // the actor as the server stamped it
};

class NetworkView;

// Makes the object that a spawn shows from its template ("voip/avatar3"); the host wires it. Null
// when there is no such template.
using TemplateFactory = std::function<engine::Object*(engine::Runtime&, std::string_view template_path)>;

class Multiplayer {
public:
    virtual ~Multiplayer() = default;

    // Connection. The connection settings are the build's; the first answer of the server makes
    // the client connected (on_connected_to_master).
    virtual void connect() = 0;
    // Leaves the room and closes the connection; done within 2 s however the server answers.
    virtual void disconnect() = 0;
    virtual bool is_connected() const = 0;
    virtual ClientState state() const = 0;
    virtual void set_nickname(std::string name) = 0;
    virtual const std::string& nickname() const = 0;
    // When on, this client loads every scene the master loads, and a late joiner the current one.
    virtual void set_automatically_sync_scene(bool on) = 0;
    virtual bool automatically_sync_scene() const = 0;
    // Narrows the scenes this client follows: a master's load of any other is not followed, and
    // the client leaves the room rather than stay behind in it. Unset, it follows every scene.
    virtual void set_followed_scenes(std::function<bool(std::string_view scene)> follows) = 0;

    // The room-listing lobby: rooms are only ever joined by name, so it asks the server nothing.
    virtual void join_lobby() = 0;
    virtual void leave_lobby() = 0;
    virtual bool in_lobby() const = 0;

    // Rooms.
    virtual void create_room(std::string name, int max_players) = 0;
    virtual void join_room(std::string name) = 0;
    virtual void leave_room() = 0;
    virtual bool in_room() const = 0;
    virtual std::string room_name() const = 0;
    virtual int max_players() const = 0;
    virtual bool room_open() const = 0;
    virtual bool room_visible() const = 0;
    // The master's alone; from others they are refused and logged.
    virtual void set_room_open(bool open) = 0;
    virtual void set_room_visible(bool visible) = 0;

    // The members of the room, ordered by actor number.
    virtual std::vector<Player> players() const = 0;
    virtual const Player* player(int actor) const = 0;
    virtual int local_actor() const = 0;
    virtual int master_actor() const = 0;
    bool is_master() const { return in_room() && local_actor() == master_actor(); }
    // Sets properties of the local member only; each update reaches every member, this one too.
    virtual void set_local_properties(const Properties& changed) = 0;

    // Loads a scene for every member (the master's alone).
    virtual void load_level(std::string scene) = 0;
    // Spawns a template for every member at a pose, owned by this member; the object shows at
    // once here, named after the template's last part followed by "(Clone)". Null when the
    // template cannot be made or the client is in no room.
    virtual engine::Object* spawn(std::string template_path, engine::Vec3 position, engine::Quat rotation) = 0;

    virtual void listen(engine::Component& owner, RoomListener& listener) = 0;

    // Voice frames go to every other member; the ones they send reach the receiver with the
    // sender's actor as the server stamped it, from current members only. Dropped outside a room.
    using VoiceReceiver = std::function<void(int actor, std::span<const std::uint8_t> frame)>;
    virtual void send_voice(std::span<const std::uint8_t> frame) = 0;
    virtual void set_voice_receiver(VoiceReceiver receiver) = 0;
    // The objects a member spawned that this client shows, in spawn order.
    virtual std::vector<engine::Object*> spawns_of(int actor) const = 0;

    // Used by NetworkView.
    virtual void attach(NetworkView& view) = 0;
    virtual void detach(NetworkView& view) = 0;
    virtual void send_call(const NetworkView& view, std::string_view method, const std::vector<CallArg>& args) = 0;
};

// The network identity of an object: scene views are known by their object's name and owned by
// the current master; spawned ones by the spawn and owned by the spawner.
class NetworkView : public engine::Component {
public:
    // The child path whose local rotation the owner relays with the root pose ("" for none).
    std::string synced_bone;

    void wake() override;
    void destroyed() override;

    const std::string& view_id() const { return view_id_; }
    int owner_actor() const;
    bool is_mine() const;
    bool is_spawned() const { return spawn_id_ != 0 || pending_spawn_; }
    std::uint64_t spawn_id() const { return spawn_id_; }

    // Calls `method` on this view on every member of the room, the sender too, in send order;
    // not kept for later joiners.
    template <class... A>
    void rpc_all(std::string_view method, A&&... args);

    // Declares what `method` takes; a call whose arguments do not fit is dropped with a warning.
    template <class... A, class F>
    void on(std::string method, F&& handler);

    // Delivery of a call whose arguments are still encoded (by the room client).
    void receive(const CallInfo& info, const std::string& method, const std::vector<CallArg>& args);

    // Set by the room client: id 0 for a spawn of this client the server has not confirmed yet.
    void bind_spawn(std::uint64_t id, int owner);

private:
    using Handler = std::function<bool(const CallInfo&, const std::vector<CallArg>&)>;
    Multiplayer* service() const;
    template <class T>
    static CallArg to_arg(T&& v);

    std::string view_id_;
    std::uint64_t spawn_id_ = 0;   // 0 while the server has not confirmed a spawn of this client
    bool pending_spawn_ = false;
    int spawn_owner_ = 0;
    std::map<std::string, Handler> handlers_;
};

template <class T>
CallArg NetworkView::to_arg(T&& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*> || std::is_same_v<D, std::string_view>)
        return CallArg(std::string(v));
    else
        return CallArg(D(std::forward<T>(v)));
}

template <class... A>
void NetworkView::rpc_all(std::string_view method, A&&... args) {
    if (auto* s = service()) s->send_call(*this, method, {to_arg(std::forward<A>(args))...});
}

template <class... A, class F>
void NetworkView::on(std::string method, F&& handler) {
    handlers_[method] = [fn = std::forward<F>(handler)](const CallInfo& info, const std::vector<CallArg>& args) {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            if (args.size() != sizeof...(A)) return false;
            if (!(std::holds_alternative<std::decay_t<A>>(args[I]) && ...)) return false;
            fn(info, std::get<std::decay_t<A>>(args[I])...);
            return true;
        }(std::index_sequence_for<A...>{});
    };
}

// A short description of a call's arguments for the log ("int, string").
std::string describe(const std::vector<CallArg>& args);

}  // namespace rooms
