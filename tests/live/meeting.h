// A meeting of several members on one simulated room service, brought through the lobby: the
// first creates it, the others join in order, all mark themselves ready and the master starts.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "drive/lockstep.h"
#include "live/lobby/lobby_main_panel_voip.h"
#include "live/lobby/player_list_entry2.h"
#include "live/room/live_rooms.h"
#include "live/room/spawn_avatar.h"
#include "platform/multiplayer.h"
#include "platform/vr_input.h"

namespace live_test {

struct Member {
    std::string nickname;
    std::string email;
    int stored_avatar = 0;   // `voip_user_avatar` before the meeting; 0 offers the picker
};

struct MeetingOptions {
    bool show_names = true;
    bool late_joiners = false;
    std::size_t start_with = 0;   // members in the meeting at the start; 0: all of them
};

class Meeting {
public:
    explicit Meeting(const std::vector<Member>& members, MeetingOptions options = {})
        : members_(static_cast<int>(members.size())) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            auto& s = members_[i].settings();
            s.set_string("user_entered_name_voip", members[i].nickname);
            if (!members[i].email.empty()) s.set_string("user_email", members[i].email);
            s.set_int("voip_user_avatar", members[i].stored_avatar);
            members_[i].load("voip_lobby");
        }
        members_.run_until([&] { return all_shown("SelectionPanel"); }, 2);
        const std::size_t starting = options.start_with ? options.start_with : members.size();
        members_[0].press("SetActivePanel_CreateRoomPanelHolder");
        members_[0].type("RoomNameInputField", id);
        members_[0].press("OnCreateRoomButtonClicked");
        members_.run_for(0.2f);
        for (std::size_t i = 1; i < starting; ++i) join(i);
        for (std::size_t i = 0; i < starting; ++i) ready(i);
        if (options.show_names) members_[0].press("show_avatar_names");
        if (options.late_joiners) members_[0].press("join_after_start");
        members_[0].press("StartGameButton");
        members_.run_until([&] {
            for (std::size_t i = 0; i < starting; ++i)
                if (members_[i].active_scene() != "voip_room1") return false;
            return true;
        }, 3);
    }

    drive::Driver& operator[](std::size_t i) { return members_[i]; }
    drive::Lockstep& members() { return members_; }
    std::size_t size() const { return members_.size(); }
    rooms::Multiplayer& mp(std::size_t i) { return members_[i].rt().service<rooms::Multiplayer>(); }
    live::spawn_avatar& room(std::size_t i) { return *members_[i].get<live::spawn_avatar>("EventHub"); }
    rooms::NetworkView& hub_view(std::size_t i) { return *members_[i].get<rooms::NetworkView>("EventHub"); }
    engine::Object& rig(std::size_t i) { return *members_[i].rt().find(engine::rig_names::rig); }

    // From the lobby's selection into the meeting.
    void join(std::size_t i) {
        members_[i].press("OnEnterPasswordButtonClicked");
        members_[i].type("EnterRoomPasswordField", id);
        members_[i].press("OnJoinRoomButtonClicked");
        members_.run_for(0.2f);
    }
    bool all_shown(const std::string& name) {
        for (std::size_t i = 0; i < members_.size(); ++i)
            if (!members_[i].shown(name)) return false;
        return true;
    }
    // Whether each of the first `n` members shows `name`.
    bool first_show(std::size_t n, const std::string& name) {
        for (std::size_t i = 0; i < n; ++i)
            if (!members_[i].shown(name)) return false;
        return true;
    }
    bool run_until(const std::function<bool()>& pred, float seconds = 5) { return members_.run_until(pred, seconds); }
    // Whether every member has heard every member's e-mail address through the name exchange.
    bool all_know_every_email() {
        for (std::size_t i = 0; i < members_.size(); ++i) {
            const auto& known = room(i).members();
            if (static_cast<std::size_t>(std::count_if(known.begin(), known.end(), [](const auto& kv) {
                    return !kv.second.email.empty();
                })) != members_.size())
                return false;
        }
        return true;
    }
    // Whether each of the first `n` members shows the name tags of actors 1 to `n`.
    bool named(std::size_t n) {
        for (std::size_t actor = 1; actor <= n; ++actor)
            if (!first_show(n, "Text_name" + std::to_string(actor))) return false;
        return true;
    }

    const std::string id = "meeting";

private:
    void ready(std::size_t i) {
        auto& lobby = *members_[i].get<live::LobbyMainPanel_voip>("LobbyMainPanel");
        lobby.playerListEntries->at(mp(i).local_actor())->get<live::PlayerListEntry2>()->PlayerReadyButton->click();
        members_.run_for(0.2f);
    }

    drive::Lockstep members_;
};

// Where seat `seat` of a room puts the avatar of avatar number `avatar`.
inline engine::Vec3 avatar_seat(const char* scene, int seat, int avatar) {
    return live::live_room_named(scene)->seats[seat].avatar_pos + live::avatar_pos_adjust(avatar);
}
inline engine::Vec3 camera_seat(const char* scene, int seat) {
    return live::live_room_named(scene)->seats[seat].player_cam_pos;
}

inline bool near(engine::Vec3 a, engine::Vec3 b) { return (a - b).length() < 1e-3f; }

}  // namespace live_test
