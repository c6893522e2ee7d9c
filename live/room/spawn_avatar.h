// A live room: waits for the room's environment, seats the local member, lets them pick an avatar
// (remembered between meetings), spawns it for everyone and runs the name exchange that labels
// every member's avatar. It also swaps seats, takes the lead chair, moves the group to another
// room and leaves.
//
// Seats are claimed: a member keeps the seat it sat down in (its "seat" property, which every
// member sees), and a member without one takes, in actor order, the lowest seat nobody holds.
// Members who all arrive together so sit at their player-list positions, and a late joiner after
// a leaver takes the seat the leaver freed.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>

#include "live/room/live_rooms.h"
#include "platform/multiplayer.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace live {

// What the room knows of a member, by actor number.
struct RoomMember {
    std::string nickname, email;   // from the name exchange
    std::string avatar_name;       // "AvatarUser" + actor once named
    int seat = -1;
};

class spawn_avatar : public engine::Component, public rooms::RoomListener {
public:
    engine::Ref<engine::Object> cam_pos;
    engine::Ref<engine::Camera> main_cam;
    engine::Ref<engine::Object> load_scene_obj, pick_avatar_group, load_new_scene_btn, new_scene_panel_btn,
        new_scene_panel_back_btn, new_scene_panel, open_feedback_canvas, pres_slides_obj, swap_pos_select_user,
        swap_positions_btn, lead_avatar_chair_button, lead_avatar_return_chair_button;
    std::array<engine::Ref<engine::Object>, avatar_max> swap_pos_btn;
    std::array<engine::Ref<engine::Text>, avatar_max> swap_pos_names;

    int user_avatar_pick = 0;
    engine::Ref<engine::Object> avatar;
    std::string user_email;
    int count_users_in_room = 0;
    engine::Ref<engine::Object> lead_avatar_chair;

    void wake() override;
    void begin() override;

    void avatar_selected(int avatar_num);
    void swap_positions();
    void start_swap_positions(int user_selected);
    void open_new_room_panel();
    void close_new_room_panel();
    void open_new_room(int room_num_to_load);
    void lead_avatar_switch();
    void lead_avatar_return_switch();
    void exit_room_fn();
    // The swap button at player-list position `index`.
    void swap_with_listed(int index);

    // The members of the room by actor number, as far as the name exchange has told them.
    const std::map<int, RoomMember>& members() const { return members_; }
    int local_seat() const { return seat_; }

    void on_player_entered_room(const rooms::Player& p) override;
    void on_player_left_room(const rooms::Player& p) override;
    void on_master_client_switched(const rooms::Player& p) override;
    void on_player_properties_update(const rooms::Player& p, const rooms::Properties& changed) override;

private:
    rooms::Multiplayer& mp() const { return service<rooms::Multiplayer>(); }
    rooms::NetworkView& view() const;
    void listen_for_calls();
    void show_master_controls(bool master);

    engine::Routine delay_exit_button();
    engine::Routine load_voip_bundle();
    engine::Routine set_camera();
    engine::Routine load_avatar();
    engine::Routine avatar_emission();

    // Seats.
    void refresh_seats();
    int seat_of(int actor) const;
    void sit(int seat);
    void place_rig(engine::Vec3 position, float yaw);
    void place_own_avatar(engine::Vec3 position, float yaw);
    void claim_seat(int seat);

    // The name exchange.
    void on_check_all_users_loaded(const rooms::CallInfo& info);
    void answer_load_count();
    void on_all_users_loaded(const rooms::CallInfo& info, int show_flag);
    void on_user_avatar_name(const rooms::CallInfo& info, float avatar_id, int actor, const std::string& name,
                             const std::string& email, int show_flag);
    void name_avatar(int actor, const std::string& nickname, bool show_tag);

    // Seat swaps and the lead chair.
    void on_swap_positions_broadcast(const rooms::CallInfo& info, int selected, int initiator);
    void on_lead_chair(const rooms::CallInfo& info, bool taken);
    bool from_master(const rooms::CallInfo& info, const char* method) const;

    const LiveRoom* room_ = nullptr;
    int seat_ = -1;
    bool in_lead_chair_ = false;
    std::set<int> loaded_actors_;
    std::array<int, avatar_max> listed_actors_{};
    std::map<int, RoomMember> members_;
};

// Whether an e-mail address may be stored for a member: at most 254 characters, one at sign, and
// no quote, comma, blank or control character.
bool usable_member_email(const std::string& email);

// What a name tag shows of a display name: the part before its first at sign.
std::string name_tag_text(const std::string& nickname);

}  // namespace live
