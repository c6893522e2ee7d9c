/*
 * Takes the local member from entering a live room to sitting in it with an avatar. begin finds
 * the room's data, load_voip_bundle waits for the environment, set_camera settles the seat, and
 * avatar_selected, called with the stored pick or from outside, leads to load_avatar. That spawns
 * the avatar and tells all members so, which sets off the name exchange. The steps share room_,
 * seat_ and avatar: a pick is refused until the first two are set and once the third is. sit is
 * the common way into a seat, used after spawning, after a swap and on leaving the lead chair.
 */
#include "live/room/spawn_avatar.h"

#include "live/leave_for_main_room.h"
#include "platform/settings.h"

namespace live {
namespace {

constexpr int picker_layer = 16;
constexpr int first_own_layer = 20;   // the own avatar's layer is this plus its seat
constexpr engine::Vec3 picker_below_camera{0, -0.25f, 0};
constexpr engine::Color face_emission{0.247f, 0.247f, 0.247f, 1};

engine::Quat turned(float yaw) { return engine::Quat::euler(0, yaw, 0); }

void set_shown(engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->set_active(shown);
}

}  // namespace

rooms::NetworkView& spawn_avatar::view() const { return *object().get<rooms::NetworkView>(); }

void spawn_avatar::wake() {
    mp().listen(*this, *this);
    listen_for_calls();
}

// The parameter types of each handler match, in order, the arguments given to rpc_all for the same
// name, so a change on one side needs the same change on the other.
void spawn_avatar::listen_for_calls() {
    auto& v = view();
    v.on<>("check_all_users_loaded", [this](const rooms::CallInfo& i) { on_check_all_users_loaded(i); });
    v.on<int>("all_users_loaded", [this](const rooms::CallInfo& i, int flag) { on_all_users_loaded(i, flag); });
    v.on<float, int, std::string, std::string, int>(
        "user_avatar_name", [this](const rooms::CallInfo& i, float id, int actor, const std::string& name,
                                   const std::string& email, int flag) { on_user_avatar_name(i, id, actor, name, email, flag); });
    v.on<int, int>("swap_positions_broadcast",
                   [this](const rooms::CallInfo& i, int selected, int initiator) { on_swap_positions_broadcast(i, selected, initiator); });
    v.on<>("lead_avatar_switch_main", [this](const rooms::CallInfo& i) { on_lead_chair(i, true); });
    v.on<>("lead_avatar_return_switch_main", [this](const rooms::CallInfo& i) { on_lead_chair(i, false); });
}

void spawn_avatar::begin() {
    room_ = live_room_named(scenes().active_name());
    user_email = settings().get_string("user_email");
    load_scene_obj->set_active(true);
    load_new_scene_btn->set_active(false);
    show_master_controls(mp().is_master());
    if (mp().is_master()) start(delay_exit_button());
    start(load_voip_bundle());
}

void spawn_avatar::show_master_controls(bool master) {
    set_shown(new_scene_panel_btn, master);
    set_shown(swap_positions_btn, master);
    set_shown(lead_avatar_chair_button, master && !in_lead_chair_);
}

engine::Routine spawn_avatar::delay_exit_button() {
    co_await engine::seconds(4);
    load_new_scene_btn->set_active(true);
}

engine::Routine spawn_avatar::load_voip_bundle() {
    if (!room_) co_return;
    if (room_->has_lead_chair) main_cam->set_layer_visible(picker_layer, false);
    while (!runtime().find(room_->environment)) co_await engine::seconds(0.1f);
    if (room_->has_lead_chair) {
        // The reference is taken before the chair is hidden, so that on_lead_chair can show it
        // later without searching for it by name.
        if (engine::Object* chair = runtime().find("chair_main")) lead_avatar_chair = *chair;
        set_shown(lead_avatar_chair, false);
    }
    if (!room_->hidden_on_entry.empty())
        if (engine::Object* o = runtime().find(room_->hidden_on_entry)) o->set_active(false);
    if (!room_->moved_object.empty())
        if (engine::Object* o = runtime().find(room_->moved_object)) o->transform().set_position(room_->moved_to);
    start(set_camera());
}

engine::Routine spawn_avatar::set_camera() {
    refresh_seats();
    // seat_of reads members_, so refresh_seats has to come first. Outside a meeting the member
    // takes seat 0; inside one, -1 means that all six seats are held by others, and the setup
    // stops below with no avatar spawned.
    seat_ = mp().in_room() ? seat_of(mp().local_actor()) : 0;
    if (seat_ < 0) {
        log().error("There is no free seat in " + std::string(room_->scene));
        co_return;
    }
    claim_seat(seat_);
    const Seat& seat = room_->seats[seat_];
    place_rig(seat.player_cam_pos, seat.yaw);
    // A stored pick of 1 to 8 skips the picker. Any other number opens it 0.25 below the camera
    // position, turned the same way as the seat.
    const int stored = settings().get_int("voip_user_avatar");
    if (stored >= 1 && stored <= num_avatars_to_pick_from) {
        avatar_selected(stored);
    } else {
        pick_avatar_group->transform().set_position(seat.player_cam_pos + picker_below_camera);
        pick_avatar_group->transform().set_rotation(turned(seat.yaw));
        load_scene_obj->set_active(false);
        pick_avatar_group->set_active(true);
    }
    co_await engine::next_frame();
}

void spawn_avatar::avatar_selected(int avatar_num) {
    if (avatar_num < 1 || avatar_num > num_avatars_to_pick_from) {
        log().warning("There is no avatar " + std::to_string(avatar_num) + " to pick");
        return;
    }
    // Without a room and a seat load_avatar would have no position to read, and a member who
    // already has an avatar keeps it.
    if (!room_ || seat_ < 0 || avatar) return;
    user_avatar_pick = avatar_num;
    settings().set_int("voip_user_avatar", avatar_num);
    main_cam->set_layer_visible(picker_layer, true);
    load_scene_obj->set_active(false);
    set_shown(pick_avatar_group, false);
    start(load_avatar());
}

engine::Routine spawn_avatar::load_avatar() {
    const Seat& seat = room_->seats[seat_];
    if (engine::Object* made = mp().spawn("voip/avatar" + std::to_string(user_avatar_pick),
                                          seat.avatar_pos + avatar_pos_adjust(user_avatar_pick), turned(seat.yaw))) {
        avatar = *made;
        // The spawn already used this seat's position; sitting again is what puts the new avatar
        // on its own layer and makes the camera skip it.
        sit(seat_);
    }
    if (room_->lights_avatar_faces) start(avatar_emission());
    // Sent even when the spawn returned null, so that one member without an avatar doesn't keep
    // the master's count from completing for everybody.
    view().rpc_all("check_all_users_loaded");
    co_await engine::next_frame();
}

engine::Routine spawn_avatar::avatar_emission() {
    // Ten passes two seconds apart, the last about 18 seconds after the first, so faces that turn
    // up in the meantime are lit as well.
    for (int round = 0; round < 10; ++round) {
        for (int n = 1; n <= 7; ++n) {
            engine::Object* face = runtime().find("H_DDS_MidRes" + std::to_string(n));
            if (auto* r = face ? face->get<engine::Renderer>() : nullptr) {
                r->material->emission = true;
                r->material->emission_color = face_emission;
            }
        }
        co_await engine::seconds(2);
    }
}

void spawn_avatar::place_rig(engine::Vec3 position, float yaw) {
    cam_pos->transform().set_position(position);
    cam_pos->transform().set_rotation(turned(yaw));
}

void spawn_avatar::place_own_avatar(engine::Vec3 position, float yaw) {
    if (!avatar) return;
    avatar->transform().set_position(position);
    avatar->transform().set_rotation(turned(yaw));
}

// Seated at `seat`: the rig and the own avatar there, the avatar on its seat's layer, which the
// own camera skips.
void spawn_avatar::sit(int seat) {
    // Recorded before the check for an avatar: a member moved before picking one then spawns at
    // the new seat, because load_avatar reads seat_.
    seat_ = seat;
    in_lead_chair_ = false;
    const Seat& s = room_->seats[seat];
    place_rig(s.player_cam_pos, s.yaw);
    place_own_avatar(s.avatar_pos + avatar_pos_adjust(user_avatar_pick), s.yaw);
    if (!avatar) return;
    const int layer = first_own_layer + seat;
    avatar->set_layer(layer);
    for (engine::Object* child : avatar->children()) child->set_layer(layer);
    // The whole mask is replaced, so the layer skipped for a previous seat becomes visible again,
    // as does the picker's layer. In seat 2 the avatar is on layer 22 and all bits but bit 22 are
    // set.
    main_cam->culling_mask = ~(1u << layer);
}

void spawn_avatar::open_new_room_panel() {
    new_scene_panel_btn->set_active(false);
    set_shown(open_feedback_canvas, false);
    set_shown(pres_slides_obj, false);
    new_scene_panel_back_btn->set_active(true);
    new_scene_panel->set_active(true);
}

void spawn_avatar::close_new_room_panel() {
    new_scene_panel_btn->set_active(true);
    set_shown(pres_slides_obj, true);
    new_scene_panel_back_btn->set_active(false);
    new_scene_panel->set_active(false);
}

void spawn_avatar::open_new_room(int room_num_to_load) {
    if (room_num_to_load < first_room || room_num_to_load > last_room) {
        log().warning("There is no live room " + std::to_string(room_num_to_load) + " to open");
        return;
    }
    if (!mp().is_master()) {
        log().warning("Only the master opens another live room");
        return;
    }
    mp().set_room_open(false);
    mp().set_room_visible(false);
    // The result has to equal a scene name in the rooms table, as "voip_room3" does for 3;
    // otherwise live_room_named returns null in the new scene and nobody is seated.
    mp().load_level("voip_room" + std::to_string(room_num_to_load));
}

void spawn_avatar::exit_room_fn() { start(leave_for_main_room(mp(), scenes())); }

void spawn_avatar::on_master_client_switched(const rooms::Player& p) {
    const bool mine = p.actor == mp().local_actor();
    show_master_controls(mine);
    load_new_scene_btn->set_active(mine);
    // Members gather the loaded reports whether or not they are master, so a new master can
    // complete the count from its own set.
    answer_load_count();
}

}  // namespace live
