// The name exchange: once every member has spawned its avatar, the master asks all to say who
// they are, and each answer names that member's avatar and, when the master shows names, its tag.
#include <algorithm>

#include "live/room/spawn_avatar.h"
#include "platform/settings.h"

namespace live {
namespace {

constexpr std::size_t longest_email = 254;

// Tells whether an object is the spawned avatar of that actor. Both names count: "avatar3(Clone)"
// before the first name exchange, and "AvatarUser" plus the actor number after name_avatar has
// renamed it, since the exchange can run again.
bool spawned_avatar_of(const engine::Object& o, int actor) {
    const auto* view = o.get<rooms::NetworkView>();
    if (!view || !view->is_spawned() || view->owner_actor() != actor) return false;
    if (o.name() == "AvatarUser" + std::to_string(actor)) return true;
    for (int n = 1; n <= num_avatars_to_pick_from; ++n)
        if (o.name() == "avatar" + std::to_string(n) + "(Clone)") return true;
    return false;
}

}  // namespace

bool usable_member_email(const std::string& email) {
    if (email.size() > longest_email || std::count(email.begin(), email.end(), '@') != 1) return false;
    return std::none_of(email.begin(), email.end(), [](char c) {
        // Where char is signed, a byte of 0x80 or more is negative and would pass for a control
        // character below 0x20; the cast keeps such UTF-8 bytes acceptable.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f || c == '"' || c == ',' || c == ' ';
    });
}

// Without an at sign find returns npos and substr keeps the whole name; "a@b" becomes "a", and a
// name that starts with the sign gives an empty tag.
std::string name_tag_text(const std::string& nickname) { return nickname.substr(0, nickname.find('@')); }

void spawn_avatar::on_check_all_users_loaded(const rooms::CallInfo& info) {
    loaded_actors_.insert(info.sender);
    answer_load_count();
}

// The master counts each current member once, and counts again whenever the members change.
void spawn_avatar::answer_load_count() {
    // Members who have left are removed before the comparison, or their old reports could stand in
    // for members still loading.
    std::erase_if(loaded_actors_, [&](int actor) { return !mp().player(actor); });
    count_users_in_room = static_cast<int>(loaded_actors_.size());
    if (!mp().is_master() || count_users_in_room == 0) return;
    // With four members and three reports nothing is sent; the fourth report starts the exchange.
    // When a fifth member joins, the sizes differ until that member reports, and then all members
    // are asked again, which names the newcomer's avatar too.
    if (count_users_in_room != static_cast<int>(mp().players().size())) return;
    view().rpc_all("all_users_loaded", settings().get_int("show_user_name"));
}

void spawn_avatar::on_player_left_room(const rooms::Player& p) {
    // The leaver may have been the one member still awaited, so the count is tried again once the
    // leaver is gone from it.
    loaded_actors_.erase(p.actor);
    refresh_seats();
    answer_load_count();
}

void spawn_avatar::on_all_users_loaded(const rooms::CallInfo& info, int show_flag) {
    if (!from_master(info, "all_users_loaded")) return;
    // An id of 0 says that no avatar was spawned. The receiving side ignores this argument and
    // finds the avatar by its owner instead.
    const float avatar_id = avatar ? static_cast<float>(avatar->get<rooms::NetworkView>()->spawn_id()) : 0.0f;
    view().rpc_all("user_avatar_name", avatar_id, mp().local_actor(), mp().nickname(), user_email, show_flag);
}

void spawn_avatar::on_user_avatar_name(const rooms::CallInfo& info, float, int actor, const std::string& name,
                                       const std::string& email, int show_flag) {
    if (info.sender != actor) {
        log().warning("The name of actor " + std::to_string(actor) + " sent by actor " + std::to_string(info.sender) +
                      " was dropped");
        return;
    }
    if (!mp().player(actor)) return;
    auto it = members_.find(actor);
    // The answer can arrive before members_ has an entry for its sender. refresh_seats builds a
    // new map from the player list, so the old iterator is void and the lookup has to be repeated.
    if (it == members_.end()) {
        refresh_seats();
        it = members_.find(actor);
        if (it == members_.end()) return;
    }
    it->second.nickname = name;
    it->second.email = email;
    if (!usable_member_email(email)) {
        // An unusable address costs the member only the address: the nickname is kept and the
        // avatar is still named below.
        it->second.email.clear();
        log().warning("The e-mail address of actor " + std::to_string(actor) + " is not usable and was stored empty");
    }
    name_avatar(actor, name, show_flag == 1);
}

void spawn_avatar::name_avatar(int actor, const std::string& nickname, bool show_tag) {
    const std::string avatar_name = "AvatarUser" + std::to_string(actor);
    engine::Object* found = nullptr;
    for (engine::Object* root : runtime().roots())
        if (!root->marked_for_destroy() && spawned_avatar_of(*root, actor)) found = root;
    if (!found) return;
    found->set_name(avatar_name);
    members_[actor].avatar_name = avatar_name;
    if (!show_tag) return;
    engine::Object* canvas = found->child(name_canvas_path);
    if (!canvas) return;
    const std::string tag_name = "Text_name" + std::to_string(actor);
    // The label is called "Text_name" in a fresh avatar and carries the actor number after the
    // first naming, so a repeated exchange has to look for both.
    engine::Object* tag = canvas->child("Text_name");
    if (!tag) tag = canvas->child(tag_name);
    auto* text = tag ? tag->get<engine::Text>() : nullptr;
    if (!text) return;
    tag->set_name(tag_name);
    text->set_text(name_tag_text(nickname));
}

}  // namespace live
