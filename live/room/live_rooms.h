// The five live rooms as data: each room's six seats (where a seat's avatar is spawned, where the
// camera rig stands, the turn of both), the environment object the room waits for and what the
// room does with its environment once it is placed.
#pragma once

#include <array>
#include <string_view>

#include "platform/math.h"

namespace live {

inline constexpr int avatar_max = 6;
inline constexpr int num_avatars_to_pick_from = 8;
inline constexpr int first_room = 1, last_room = 5;

struct Seat {
    engine::Vec3 avatar_pos, player_cam_pos;
    float yaw;   // degrees about the vertical axis, for the camera rig and the avatar
};

struct LiveRoom {
    std::string_view scene;
    std::array<Seat, avatar_max> seats;
    std::string_view environment;      // waited for before anyone is seated
    std::string_view hidden_on_entry;  // hidden once the environment is there ("" for none)
    std::string_view moved_object;     // moved once the environment is there ("" for none)
    engine::Vec3 moved_to;
    bool has_lead_chair;        // room 1: "chair_main" is the lead chair, and the picker hides layer 16
    bool lights_avatar_faces;   // room 4: the audience's faces get their emission switched on
};

// The room of that scene name; null for any other scene.
const LiveRoom* live_room_named(std::string_view scene);

// The spawn-height correction of avatar n (1 to 8).
engine::Vec3 avatar_pos_adjust(int avatar_num);

// The lead chair of room 1: where the avatar sits, where the camera rig stands, their turn.
struct LeadChair {
    engine::Vec3 avatar_pos, cam_pos;
    float yaw;
};
inline constexpr LeadChair lead_avatar{{1.378f, -1.116f, 0.748f}, {1.331f, 0.098f, 0.738f}, -90};

// Child paths of every avatar template.
inline constexpr std::string_view neck_path = "master/Reference/Hips/Spine/Spine1/Spine2/Neck";
inline constexpr std::string_view name_canvas_path = "master/Reference/Hips/Spine/Spine1/Spine2/Neck/name_canvas";

}  // namespace live
