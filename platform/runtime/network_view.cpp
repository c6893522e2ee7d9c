/*
 * Connects a scene object to the multiplayer service: it registers on waking, leaves on
 * destruction, decides who owns the object and hands incoming calls to handlers by name. The
 * service is looked up on each use, and without one the view has owner 0 and is nobody's. Calls
 * that cannot be delivered are logged and dropped.
 */
#include "platform/multiplayer.h"

namespace rooms {

const Value* Player::property(std::string_view key) const {
    auto it = properties.find(std::string(key));
    return it == properties.end() ? nullptr : &it->second;
}

Multiplayer* NetworkView::service() const { return runtime().find_service<Multiplayer>(); }

void NetworkView::wake() {
    view_id_ = object().name();
    if (auto* s = service()) s->attach(*this);
}

void NetworkView::destroyed() {
    if (auto* s = service()) s->detach(*this);
}

// An id of 0 marks the spawn as pending and leaves the view id alone. A later call with the real
// id, say 7, ends that state and sets "spawn:7".
void NetworkView::bind_spawn(std::uint64_t id, int owner) {
    spawn_owner_ = owner;
    spawn_id_ = id;
    pending_spawn_ = id == 0;
    if (id) view_id_ = "spawn:" + std::to_string(id);
}

int NetworkView::owner_actor() const {
    // Views that were not spawned belong to the room's master, so their owner changes with it.
    if (is_spawned()) return spawn_owner_;
    const auto* s = service();
    return s ? s->master_actor() : 0;
}

bool NetworkView::is_mine() const {
    const auto* s = service();
    return s && s->in_room() && owner_actor() == s->local_actor();
}

void NetworkView::receive(const CallInfo& info, const std::string& method, const std::vector<CallArg>& args) {
    auto it = handlers_.find(method);
    if (it == handlers_.end()) {
        log().warning("the call " + method + " on " + object().name() + " was dropped: nothing here receives it");
        return;
    }
    if (!it->second(info, args))
        log().warning("the call " + method + " (" + describe(args) + ") on " + object().name() +
                      " was dropped: its arguments do not fit");
}

std::string describe(const std::vector<CallArg>& args) {
    // Indexed by the variant's index(), so the order must match the alternatives of CallArg, and a
    // new alternative needs a name here.
    static constexpr const char* names[] = {"int", "float", "string", "bool", "int[]", "float[]"};
    std::string out;
    for (const auto& a : args) out += (out.empty() ? "" : ", ") + std::string(names[a.index()]);
    return out;
}

}  // namespace rooms
