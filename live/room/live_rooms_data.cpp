/*
 * Holds the table of live rooms and the avatars' height corrections, and answers lookups by scene
 * name and by avatar number. A seat's index within its room is the number members claim as their
 * seat, so reordering a room's seats would place members elsewhere. spawn_avatar looks its room up
 * once as it begins, then adds the avatar's correction to the seat's position whenever it spawns
 * or seats one.
 */
#include "live/room/live_rooms.h"

#include <algorithm>

namespace live {
namespace {

// Room 1's seats are as measured in its scene. Rooms 2 to 5 had only their yaws and heights: their
// seats are laid out so that seats facing one way sit side by side at least 0.7 m apart, each
// camera 1.19 to 1.21 m above its avatar and 6 cm ahead of it.
constexpr LiveRoom rooms[] = {
    {"voip_room1",
     {{
         {{0.026f, -1.074f, -0.263f}, {0.023f, 0.1185f, -0.214f}, 5.578f},
         {{0.148f, -1.074f, 1.854f}, {0.155f, 0.1185f, 1.779f}, 186.417f},
         {{-1.748f, -1.074f, 0.054f}, {-1.733f, 0.1185f, 0.105f}, 35},
         {{-2.565f, -1.074f, 1.801f}, {-2.551f, 0.1185f, 1.761f}, 163},
         {{-0.877f, -1.074f, -0.104f}, {-0.888f, 0.1185f, -0.04f}, 4.166f},
         {{-1.679f, -1.074f, 1.889f}, {-1.667f, 0.1185f, 1.817f}, 180.069f},
     }},
     "CR_Ceiling", "", "", {}, true, false},
    {"voip_room2",
     {{
         {{0.012f, -1.199f, -0.083f}, {0, 0, 0}, 0},
         {{0, -1.329f, 3}, {0, -0.135f, 2.94f}, 180},
         {{-1, -1.329f, 3}, {-0.991f, -0.135f, 2.941f}, 171.588f},
         {{1, -1.329f, 3}, {0.99f, -0.135f, 2.941f}, 189.504f},
         {{1.6f, -1.329f, 3.9f}, {1.59f, -0.135f, 3.841f}, 189.504f},
         {{-0.4f, -1.329f, 3.9f}, {-0.397f, -0.135f, 3.84f}, 177.606f},
     }},
     "sit_chair", "additional_avatars", "", {}, false, false},
    {"voip_room3",
     {{
         {{0.9f, -1.08f, -1.2f}, {0.869f, 0.12f, -1.149f}, -30.895f},
         {{-0.2f, -1.09f, 1.3f}, {-0.19f, 0.11f, 1.241f}, 170.877f},
         {{1.4f, -1.1f, 0.9f}, {1.346f, 0.1f, 0.875f}, -115},
         {{1.5f, -1.114f, 0.1f}, {1.443f, 0.086f, 0.082f}, -107.707f},
         {{0.2f, -1.095f, -1.3f}, {0.175f, 0.105f, -1.246f}, -25},
         {{-0.5f, -1.085f, -1.35f}, {-0.508f, 0.115f, -1.29f}, -7.305f},
     }},
     "radio_env_main", "", "", {}, false, false},
    {"voip_room4",
     {{
         {{0, -1.504f, 0}, {0, -0.304f, 0.06f}, 0},
         {{0.3f, -1.2f, 2.5f}, {0.302f, 0, 2.44f}, 178},
         {{1, -1, 3.3f}, {0.99f, 0.2f, 3.241f}, -170},
         {{0.6f, -0.8f, 4.1f}, {0.594f, 0.4f, 4.04f}, -174.344f},
         {{-0.5f, -0.65f, 4.9f}, {-0.5f, 0.55f, 4.84f}, 180},
         {{0.5f, -0.493f, 5.7f}, {0.5f, 0.707f, 5.64f}, 180},
     }},
     "lecture_hall_edit", "", "aim_target", {-1.235f, -0.358f, -0.395f}, false, true},
    {"voip_room5",
     {{
         {{0.75f, -1.122f, 0.85f}, {0.71f, 0.085f, 0.805f}, -138},
         {{0.1f, -1.122f, -1.1f}, {0.095f, 0.085f, -1.04f}, -5.139f},
         {{1.35f, -1.122f, 0.25f}, {1.318f, 0.085f, 0.199f}, -147.63f},
         {{-0.65f, -1.122f, -0.9f}, {-0.616f, 0.085f, -0.851f}, 35},
         {{-1.25f, -1.122f, -0.35f}, {-1.21f, 0.085f, -0.305f}, 42.124f},
         {{-0.2f, -1.122f, 1.1f}, {-0.188f, 0.085f, 1.041f}, 168.731f},
     }},
     "on_table", "", "", {}, false, false},
};

// Indexed by avatar number minus one: the third entry lowers avatar 3 by 0.04 and the seventh
// lowers avatar 7 by 0.02. In room 1's first seat, avatar 3 therefore sits at a height of -1.074 -
// 0.04 = -1.114.
constexpr engine::Vec3 avatar_adjust[num_avatars_to_pick_from] = {
    {}, {}, {0, -0.04f, 0}, {}, {}, {}, {0, -0.02f, 0}, {},
};

}  // namespace

const LiveRoom* live_room_named(std::string_view scene) {
    auto it = std::find_if(std::begin(rooms), std::end(rooms), [&](const LiveRoom& r) { return r.scene == scene; });
    // The pointer leads into the static table, so a caller may keep it for as long as the program
    // runs.
    return it == std::end(rooms) ? nullptr : &*it;
}

engine::Vec3 avatar_pos_adjust(int avatar_num) {
    // A number outside 1 to 8 gets a zero correction instead of reading past the table. That
    // covers user_avatar_pick while it is still 0, as when a member is moved to another seat
    // before picking an avatar.
    if (avatar_num < 1 || avatar_num > num_avatars_to_pick_from) return {};
    return avatar_adjust[avatar_num - 1];
}

}  // namespace live
