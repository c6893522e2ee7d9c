/*
 * Adds the room component to a given event hub and builds the controls that drive it: avatar
 * picker, new-room panel, swap picker, exit button and, where the room's data asks for them, the
 * lead chair buttons. One helper places and wires an object, another binds a button to a room
 * operation. Choices are bound as numbers, counted from 1 for avatars and from 0 for swap slots.
 */
#include "scenes/kits/live_room_seats.h"

#include <string>

#include "live/room/live_rooms.h"
#include "live/room/spawn_avatar.h"
#include "platform/multiplayer.h"
#include "platform/ui.h"

namespace kits {
namespace {

using Room = live::spawn_avatar;

engine::Object& part(engine::SceneBuilder& s, Room& room, engine::Ref<engine::Object>& field, const char* name,
                     engine::Object* parent, bool shown) {
    engine::Object& o = s.object(name, parent);
    o.set_active(shown);
    s.wire(room, field, name, o);
    return o;
}

engine::Button& button(engine::SceneBuilder& s, std::string name, engine::Object* parent) {
    engine::Object& o = s.object(std::move(name), parent);
    o.add<engine::Image>();
    return o.add<engine::Button>();
}

// The pack is deduced from both the member pointer and the arguments, so the argument types must
// match the operation's parameters exactly; with no arguments it is empty.
template <class... A>
engine::Object& op_button(engine::SceneBuilder& s, Room& room, std::string name, engine::Object* parent,
                          void (Room::*op)(A...), A... arg) {
    engine::Button& b = button(s, std::move(name), parent);
    b.bind(room, op, arg...);
    return b.object();
}

void avatar_picker(engine::SceneBuilder& s, Room& room) {
    engine::Object& picker = part(s, room, room.pick_avatar_group, "pick_avatar_group", nullptr, false);
    for (int n = 1; n <= live::num_avatars_to_pick_from; ++n)
        op_button(s, room, "avatar_selected_" + std::to_string(n), &picker, &Room::avatar_selected, n);
}

void new_room_panel(engine::SceneBuilder& s, Room& room) {
    engine::Object& group = part(s, room, room.load_new_scene_btn, "load_new_scene_btn", nullptr, false);
    s.wire(room, room.new_scene_panel_btn, "new_scene_panel_btn",
           op_button(s, room, "new_scene_panel_btn", &group, &Room::open_new_room_panel));
    engine::Object& back = op_button(s, room, "new_scene_panel_back_btn", &group, &Room::close_new_room_panel);
    // The back button begins hidden, as does the panel it closes.
    back.set_active(false);
    s.wire(room, room.new_scene_panel_back_btn, "new_scene_panel_back_btn", back);
    engine::Object& panel = part(s, room, room.new_scene_panel, "new_scene_panel", &group, false);
    // Both ends are included, so last_room gets a button too; n is the number handed to
    // open_new_room.
    for (int n = live::first_room; n <= live::last_room; ++n)
        op_button(s, room, "open_new_room_" + std::to_string(n), &panel, &Room::open_new_room, n);
}

void swap_picker(engine::SceneBuilder& s, Room& room) {
    s.wire(room, room.swap_positions_btn, "swap_positions_btn",
           op_button(s, room, "swap_positions_btn", nullptr, &Room::swap_positions));
    engine::Object& picker = part(s, room, room.swap_pos_select_user, "swap_pos_select_user", nullptr, false);
    for (int k = 0; k < live::avatar_max; ++k) {
        // One k names the button, is the bound argument and picks both array slots: k = 0 gives
        // swap_pos_btn0, swap_with_listed(0) and slot 0 of swap_pos_btn and swap_pos_names.
        const std::string n = std::to_string(k);
        engine::Object& b = op_button(s, room, "swap_pos_btn" + n, &picker, &Room::swap_with_listed, k);
        const auto at = static_cast<std::size_t>(k);
        s.wire(room, room.swap_pos_btn, "swap_pos_btn", at, b);
        s.wire(room, room.swap_pos_names, "swap_pos_names", at, s.object("swap_pos_names" + n, &b).add<engine::Text>());
    }
}

void lead_chair(engine::SceneBuilder& s, Room& room) {
    s.wire(room, room.lead_avatar_chair_button, "lead_avatar_chair_button",
           op_button(s, room, "lead_avatar_chair_button", nullptr, &Room::lead_avatar_switch));
    engine::Object& back = op_button(s, room, "lead_avatar_return_chair_button", nullptr, &Room::lead_avatar_return_switch);
    // The return button begins hidden, so at first only the switch to the chair is offered.
    back.set_active(false);
    s.wire(room, room.lead_avatar_return_chair_button, "lead_avatar_return_chair_button", back);
}

}  // namespace

void live_room_seats(engine::SceneBuilder& s, engine::Object& event_hub, engine::Object& camera_rig) {
    event_hub.add<rooms::NetworkView>();
    auto& room = event_hub.add<Room>();
    s.wire(room, room.cam_pos, "cam_pos", camera_rig);
    // The rig must already have a TrackingSpace/CenterEyeCamera child holding a Camera, because
    // the result of that lookup is dereferenced directly.
    s.wire(room, room.main_cam, "main_cam", *camera_rig.child("TrackingSpace/CenterEyeCamera")->get<engine::Camera>());
    part(s, room, room.load_scene_obj, "load_scene_obj", nullptr, true);
    avatar_picker(s, room);
    new_room_panel(s, room);
    // The slide area and the feedback entry belong to the shared slides and the peer feedback;
    // the new-room panel covers them while it is open.
    s.wire(room, room.pres_slides_obj, "pres_slides_obj", s.object("pres_slides_obj"));
    s.wire(room, room.open_feedback_canvas, "open_feedback_canvas", s.object("open_feedback_canvas"));
    swap_picker(s, room);
    // The scene's name selects the room data. When the lookup gives null, or the room has no lead
    // chair, the two chair buttons are not placed and their references are left unwired here.
    const live::LiveRoom* data = live::live_room_named(s.name());
    if (data && data->has_lead_chair) lead_chair(s, room);
    // Placed without a parent, so hiding a panel does not take the exit away.
    op_button(s, room, "exit_room_fn", nullptr, &Room::exit_room_fn);
}

}  // namespace kits
