// The live rooms' moves: seat swaps, the lead chair, members leaving and joining late, the group
// moving to another room, and leaving for the main room.
#include <gtest/gtest.h>

#include "platform/settings.h"
#include "tests/live/meeting.h"

namespace {

using live_test::avatar_seat;
using live_test::camera_seat;
using live_test::Meeting;
using live_test::near;

// Member m[i] is actor i + 1, and the number after each address is the avatar picked. Here both
// run 1, 2, 3, which avatar_at relies on.
Meeting three_named(live_test::MeetingOptions options = {}) {
    return Meeting({{"ana", "ana@rostrava.example", 1}, {"bo", "bo@rostrava.example", 2}, {"cy", "cy@rostrava.example", 3}},
                   options);
}

// Tells whether the viewer's own copy of an actor's avatar stands at the seat. It passes the actor
// number as the avatar number too, so it fits only members whose two numbers are equal; other
// tests call avatar_seat themselves. An avatar that isn't there gives false, so the function can
// be polled while avatars are still to come.
bool avatar_at(Meeting& m, std::size_t viewer, int actor, const char* scene, int seat) {
    engine::Object* a = m[viewer].rt().find("AvatarUser" + std::to_string(actor));
    return a && near(a->transform().position(), avatar_seat(scene, seat, actor));
}

// True once the last member has arrived, since members load the scene at their own pace.
bool in_scene(Meeting& m, const char* scene) {
    for (std::size_t i = 0; i < m.size(); ++i)
        if (m[i].active_scene() != scene) return false;
    return true;
}

// Follows two swaps in a row. The seats of actors 1, 2, 3 go from 0, 1, 2 to 2, 1, 0 and then to
// 1, 2, 0.
TEST(LiveRoomSwap, TheTwoMembersExchangeTheSeatsTheyHoldNow) {
    Meeting m = three_named();
    ASSERT_TRUE(m.run_until([&] { return m.named(3); }));
    EXPECT_TRUE(m[0].shown("swap_positions_btn"));
    EXPECT_FALSE(m[1].shown("swap_positions_btn"));
    EXPECT_FALSE(m[2].shown("swap_positions_btn"));
    ASSERT_TRUE(m[0].press("swap_positions_btn"));
    EXPECT_EQ(m[0].text("swap_pos_names0"), "ana");
    EXPECT_EQ(m[0].text("swap_pos_names2"), "cy");
    // Three members fill seats 0 to 2, so there is nobody in seat 3 to offer.
    EXPECT_FALSE(m[0].shown("swap_pos_btn3"));
    // The master in seat 0 swaps with the member in seat 2.
    ASSERT_TRUE(m[0].press("swap_pos_btn2"));
    EXPECT_FALSE(m[0].shown("swap_pos_select_user"));
    // Watched from the member who takes no part, which shows that the swap reached the whole room.
    ASSERT_TRUE(m.run_until([&] { return avatar_at(m, 1, 1, "voip_room1", 2) && avatar_at(m, 1, 3, "voip_room1", 0); }));
    EXPECT_TRUE(near(m.rig(0).transform().position(), camera_seat("voip_room1", 2)));
    EXPECT_TRUE(near(m.rig(2).transform().position(), camera_seat("voip_room1", 0)));
    EXPECT_TRUE(near(m.rig(1).transform().position(), camera_seat("voip_room1", 1)));
    // members() is keyed by actor number, not by seat or index: at(1) is the master, now in seat
    // 2.
    EXPECT_EQ(m.room(1).members().at(1).seat, 2);
    EXPECT_EQ(m.room(1).members().at(3).seat, 0);
    // From seat 2 the master swaps with the member in seat 1: not through seat 0.
    m[0].press("swap_positions_btn");
    ASSERT_TRUE(m[0].press("swap_pos_btn1"));
    // Had the swap used the master's first seat, actor 2 would land in seat 0, where actor 3 sits
    // by now.
    ASSERT_TRUE(m.run_until([&] { return avatar_at(m, 2, 1, "voip_room1", 1) && avatar_at(m, 2, 2, "voip_room1", 2); }));
    EXPECT_TRUE(near(m.rig(0).transform().position(), camera_seat("voip_room1", 1)));
    EXPECT_TRUE(near(m.rig(1).transform().position(), camera_seat("voip_room1", 2)));
    EXPECT_TRUE(near(m.rig(2).transform().position(), camera_seat("voip_room1", 0)));
    // The member left out of the second swap has kept the seat won in the first.
    EXPECT_TRUE(avatar_at(m, 0, 3, "voip_room1", 0));
}

TEST(LiveRoomLeadChair, TheMasterTakesItAndEveryoneSeesTheChair) {
    Meeting m = three_named();
    ASSERT_TRUE(m.run_until([&] { return m.named(3); }));
    EXPECT_FALSE(m[1].shown("lead_avatar_chair_button"));
    EXPECT_FALSE(m.all_shown("chair_main"));
    ASSERT_TRUE(m[0].press("lead_avatar_chair_button"));
    EXPECT_FALSE(m[0].shown("lead_avatar_chair_button"));
    EXPECT_TRUE(m[0].shown("lead_avatar_return_chair_button"));
    ASSERT_TRUE(m.run_until([&] { return m.all_shown("chair_main"); }));
    // The chair and the avatar's move are waited for separately, as one may reach another member
    // before the other.
    ASSERT_TRUE(m.run_until([&] {
        return near(m[2].rt().find("AvatarUser1")->transform().position(), live::lead_avatar.avatar_pos);
    }));
    EXPECT_TRUE(near(m.rig(0).transform().position(), live::lead_avatar.cam_pos));
    ASSERT_TRUE(m[0].press("lead_avatar_return_chair_button"));
    ASSERT_TRUE(m.run_until([&] { return !m[1].shown("chair_main") && !m[2].shown("chair_main"); }));
    // Returning leads back to seat 0, the one held before the chair was taken.
    ASSERT_TRUE(m.run_until([&] { return avatar_at(m, 2, 1, "voip_room1", 0); }));
    EXPECT_TRUE(near(m.rig(0).transform().position(), camera_seat("voip_room1", 0)));
    EXPECT_TRUE(m[0].shown("lead_avatar_chair_button"));
    // A swap from the lead chair leaves it for everyone.
    ASSERT_TRUE(m[0].press("lead_avatar_chair_button"));
    ASSERT_TRUE(m.run_until([&] { return m.all_shown("chair_main"); }));
    m[0].press("swap_positions_btn");
    ASSERT_TRUE(m[0].press("swap_pos_btn2"));
    // The swap still works from the seat held before the chair: the master ends in seat 2, the
    // place of the member chosen, and the chair goes for the others.
    ASSERT_TRUE(m.run_until([&] { return !m[1].shown("chair_main") && avatar_at(m, 1, 1, "voip_room1", 2); }));
    EXPECT_TRUE(near(m.rig(0).transform().position(), camera_seat("voip_room1", 2)));
    // The two buttons are back to their first state, so the chair can be taken again.
    EXPECT_TRUE(m[0].shown("lead_avatar_chair_button"));
    EXPECT_FALSE(m[0].shown("lead_avatar_return_chair_button"));
}

TEST(LiveRoomMembers, AMemberWhoLeavesBeforeSpawningLetsTheOthersBeNamed) {
    // Avatar 0 means that no pick is made for this member, who stays at the picker until the test
    // acts.
    Meeting m({{"ana", "ana@rostrava.example", 1}, {"bo", "bo@rostrava.example", 2}, {"cy", "cy@rostrava.example", 0}});
    ASSERT_TRUE(m.run_until([&] { return m[2].shown("pick_avatar_group"); }));
    // The second gives avatars time to appear; checked at once, their absence would say nothing.
    m.members().run_for(1);
    EXPECT_FALSE(m[0].shown("AvatarUser1"));
    ASSERT_TRUE(m[2].press("exit_room_fn"));
    ASSERT_TRUE(m.run_until([&] { return m[2].active_scene() == "main_room_1"; }, 3));
    EXPECT_FALSE(m.mp(2).is_connected());
    // The count expected is now two: the one who left is no longer waited for.
    EXPECT_TRUE(m.run_until([&] { return m.named(2); }));
}

TEST(LiveRoomMembers, ALateJoinerAfterALeaverTakesTheFreedSeat) {
    Meeting m({{"ana", "ana@rostrava.example", 1}, {"bo", "bo@rostrava.example", 2}, {"cy", "cy@rostrava.example", 3},
               {"di", "di@rostrava.example", 0}},
              {.late_joiners = true, .start_with = 3});
    ASSERT_TRUE(m.run_until([&] { return m.named(3); }));
    ASSERT_TRUE(m[1].press("exit_room_fn"));
    // The leaver's avatar has to be gone here before the late joiner enters, or the seat might not
    // be free yet.
    ASSERT_TRUE(m.run_until([&] { return !m[0].rt().find("AvatarUser2"); }));
    m.join(3);
    ASSERT_TRUE(m.run_until([&] { return m[3].active_scene() == "voip_room1" && m[3].shown("pick_avatar_group"); }));
    // Actor numbers aren't used again: the newcomer is actor 4 although seat 1, once actor 2's, is
    // the one taken.
    EXPECT_EQ(m.mp(3).local_actor(), 4);
    // The picker stands at the seat taken, not at a row of the actor number.
    const auto picker = m[3].rt().find("pick_avatar_group")->transform().position();
    // The picker hangs 0.25 below the seat's camera position, so the expected point is that seat
    // moved down by as much.
    EXPECT_TRUE(near(picker, camera_seat("voip_room1", 1) + engine::Vec3{0, -0.25f, 0}));
    ASSERT_TRUE(m[3].press("avatar_selected_4"));
    ASSERT_TRUE(m.run_until([&] { return m[3].shown("AvatarUser4"); }));
    EXPECT_EQ(m[3].rt().find("AvatarUser4")->layer(), 21);
    EXPECT_TRUE(near(m.rig(3).transform().position(), camera_seat("voip_room1", 1)));
    // The third member stays in seat 2; nobody moves up when a seat falls free.
    EXPECT_TRUE(near(m.rig(2).transform().position(), camera_seat("voip_room1", 2)));
    // The exchange ran again for everyone, the late joiner too.
    EXPECT_TRUE(m.run_until([&] {
        // Checked in both directions: the first member learns the newcomer's name, and the
        // newcomer learns names that were exchanged before the join.
        return m[0].text("Text_name4") == "di" && m[3].text("Text_name1") == "ana" && m[3].text("Text_name3") == "cy";
    }));
    EXPECT_TRUE(avatar_at(m, 0, 4, "voip_room1", 1));
}

TEST(LiveRoomMembers, AMasterWhoLeavesPassesTheRoomsControlsOn) {
    Meeting m = three_named();
    ASSERT_TRUE(m.run_until([&] { return m.named(3); }));
    ASSERT_TRUE(m[0].press("exit_room_fn"));
    ASSERT_TRUE(m.run_until([&] { return m.mp(1).is_master(); }));
    // The role changes first and the buttons follow in the frames after it, so two frames run
    // before they are checked.
    m.members().run_frames(2);
    EXPECT_TRUE(m[1].shown("swap_positions_btn"));
    EXPECT_TRUE(m[1].shown("new_scene_panel_btn"));
    EXPECT_TRUE(m[1].shown("lead_avatar_chair_button"));
    // The controls go to the new master alone, not to everyone who stays.
    EXPECT_FALSE(m[2].shown("swap_positions_btn"));
    EXPECT_FALSE(m[1].rt().find("AvatarUser1"));
}

TEST(LiveRoomNewRoom, TheMasterMovesTheGroupToRoomsOneToFiveOnly) {
    Meeting m = three_named();
    ASSERT_TRUE(m.run_until([&] { return m.named(3); }));
    ASSERT_TRUE(m.run_until([&] { return m[0].shown("new_scene_panel_btn"); }));
    EXPECT_FALSE(m[1].shown("new_scene_panel_btn"));
    ASSERT_TRUE(m[0].press("new_scene_panel_btn"));
    EXPECT_TRUE(m[0].shown("new_scene_panel"));
    EXPECT_FALSE(m[0].shown("pres_slides_obj"));
    // 6 and 0 lie just outside the range of 1 to 5. The calls go straight to the room, without a
    // button.
    m.room(0).open_new_room(6);
    m.room(0).open_new_room(0);
    EXPECT_TRUE(m[0].log().contains("There is no live room 6 to open"));
    // Leaves time for a wrong load to reach the others; without it the scene check would pass too
    // early.
    m.members().run_for(0.5f);
    EXPECT_EQ(m[1].active_scene(), "voip_room1");
    ASSERT_TRUE(m[0].press("open_new_room_3"));
    // Arriving isn't enough: avatars and names are set up again in the new scene, and the checks
    // below need them.
    ASSERT_TRUE(m.run_until([&] { return in_scene(m, "voip_room3") && m.named(3); }));
    // After the move the room is neither open nor listed, so nobody new can come in.
    EXPECT_FALSE(m.mp(0).room_open());
    EXPECT_FALSE(m.mp(0).room_visible());
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m[i].active_scene(), "voip_room3");
        // Nobody has swapped, so the member at index i still holds seat i.
        EXPECT_TRUE(near(m.rig(i).transform().position(), camera_seat("voip_room3", static_cast<int>(i))));
        EXPECT_TRUE(avatar_at(m, i, 3, "voip_room3", 2));
        EXPECT_FALSE(m[i].shown("lead_avatar_chair_button"));
    }
    // A load of any other scene is not followed: the member leaves rather than stay behind.
    m.mp(0).load_level("main_room_1");
    m.members().run_for(1);
    EXPECT_EQ(m[1].active_scene(), "voip_room3");
    EXPECT_FALSE(m.mp(1).in_room());
    EXPECT_TRUE(m[1].log().contains("the master's load of \"main_room_1\" was not followed"));
}

TEST(LiveRoomSeats, RoomTwoKeepsSeatZerosCameraAtTheOriginWithoutATurn) {
    Meeting m({{"ana", "ana@rostrava.example", 1}, {"bo", "bo@rostrava.example", 2}});
    ASSERT_TRUE(m.run_until([&] { return m.all_shown("AvatarUser2") && m[0].shown("new_scene_panel_btn"); }));
    m[0].press("new_scene_panel_btn");
    ASSERT_TRUE(m[0].press("open_new_room_2"));
    ASSERT_TRUE(m.run_until([&] { return in_scene(m, "voip_room2") && m.all_shown("AvatarUser2"); }));
    // The position and the turn are checked apart, since a camera at the origin could still face
    // the wrong way.
    EXPECT_TRUE(near(m.rig(0).transform().position(), {0, 0, 0}));
    EXPECT_LT(engine::angle_between(m.rig(0).transform().rotation(), engine::Quat::identity()), 0.01f);
    EXPECT_FALSE(m[0].shown("additional_avatars"));
    for (int seat = 0; seat < live::avatar_max; ++seat) {
        SCOPED_TRACE(seat);
        for (const char* scene : {"voip_room1", "voip_room2", "voip_room3", "voip_room4", "voip_room5"}) {
            const auto& s = live::live_room_named(scene)->seats[seat];
            // The height of the camera above the avatar's own position. It may differ a little
            // from seat to seat but has to stay within 1.19 to 1.24 in all five rooms.
            const float above = s.player_cam_pos.y - s.avatar_pos.y;
            EXPECT_GE(above, 1.19f) << scene;
            EXPECT_LE(above, 1.24f) << scene;
        }
    }
}

// Where a member's own neck points: their head's rotation, turned into the bone's axes.
engine::Quat neck_facing(drive::Driver& d) {
    // The order of the factors matters: the fixed turns stand to the right of the head's rotation,
    // so they apply in the head's own axes. Swapped, the result would be wrong as soon as the head
    // turns.
    return d.rt().find("CenterEyeCamera")->transform().rotation() * engine::Quat::euler(0, 0, -90) *
           engine::Quat::euler(180, 0, 0) * engine::Quat::euler(0, 1, 0);
}

// The avatar is looked up in the viewer's scene, while the facing may come from another member's
// head. That is how a copy seen over the network is measured against its owner.
float neck_off(drive::Driver& viewer, const char* avatar, engine::Quat facing) {
    return engine::angle_between(viewer.rt().find(avatar)->child(live::neck_path)->transform().rotation(), facing);
}

TEST(LiveRoomNeck, TheOwnAvatarsNeckTurnsWithTheHeadAndTheOthersSeeIt) {
    Meeting m({{"ana", "ana@rostrava.example", 1}, {"bo", "bo@rostrava.example", 2}});
    ASSERT_TRUE(m.run_until([&] { return m.named(2); }));
    // A turn of 40 degrees is far beyond the 0.5 allowed below, so a neck that stays still fails.
    m[0].rt().find("CenterEyeCamera")->transform().set_local_euler_angles({0, 40, 0});
    m.members().run_for(0.5f);
    EXPECT_LT(neck_off(m[0], "AvatarUser1", neck_facing(m[0])), 0.5f);
    // Polled, not checked once, because the turn has to travel to the other member first.
    EXPECT_TRUE(m.run_until([&] { return neck_off(m[1], "AvatarUser1", neck_facing(m[0])) < 0.5f; }));
    // Each neck follows its owner's head only, on every member.
    EXPECT_LT(neck_off(m[0], "AvatarUser2", neck_facing(m[1])), 0.5f);
    EXPECT_LT(neck_off(m[1], "AvatarUser2", neck_facing(m[1])), 0.5f);
}

}  // namespace

namespace {

TEST(LiveRoomNewRoom, EachRoomSeatsTheGroupOnceItsEnvironmentIsPlaced) {
    struct Case {
        int room;
        const char* scene;
        // Called once for each member, so the environment has to be right for both and not just
        // for the master.
        std::function<void(drive::Driver&)> check;   // what the room did with its environment
    };
    const Case cases[] = {
        {2, "voip_room2", [](drive::Driver& d) { EXPECT_FALSE(d.shown("additional_avatars")); }},
        {3, "voip_room3", [](drive::Driver& d) { EXPECT_TRUE(d.shown("radio_env_main")); }},
        {4, "voip_room4",
         [](drive::Driver& d) {
             EXPECT_TRUE(near(d.rt().find("aim_target")->transform().position(), {-1.235f, -0.358f, -0.395f}));
             // The names count from 1, so the loop runs from 1 to 7. Each object needs its own
             // check, as one material set right says nothing of the others.
             for (int n = 1; n <= 7; ++n) {
                 const auto& material = *d.rt().find("H_DDS_MidRes" + std::to_string(n))->get<engine::Renderer>()->material;
                 EXPECT_TRUE(material.emission) << n;
                 EXPECT_EQ(material.emission_color, (engine::Color{0.247f, 0.247f, 0.247f, 1})) << n;
             }
         }},
        {5, "voip_room5", [](drive::Driver& d) { EXPECT_TRUE(d.shown("on_table")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // A new meeting for each case, so every move starts from the first room. Avatars 7 and 3
        // differ from actor numbers 1 and 2 on purpose of the check: mixing up the two numbers
        // would put an avatar at the wrong place.
        Meeting m({{"ana", "ana@rostrava.example", 7}, {"bo", "bo@rostrava.example", 3}});
        ASSERT_TRUE(m.run_until([&] { return m.all_shown("AvatarUser2") && m[0].shown("new_scene_panel_btn"); }));
        m[0].press("new_scene_panel_btn");
        ASSERT_TRUE(m[0].press("open_new_room_" + std::to_string(c.room)));
        ASSERT_TRUE(m.run_until([&] { return in_scene(m, c.scene) && m.named(2); }));
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(near(m.rig(i).transform().position(), camera_seat(c.scene, static_cast<int>(i))));
            // The object is named after the actor, 1, but its place is worked out from seat 0 and
            // avatar 7, so avatar_at can't be used here.
            EXPECT_TRUE(near(m[i].rt().find("AvatarUser1")->transform().position(), avatar_seat(c.scene, 0, 7)));
            EXPECT_TRUE(near(m[i].rt().find("AvatarUser2")->transform().position(), avatar_seat(c.scene, 1, 3)));
            // The loading display must be gone once the group is seated.
            EXPECT_FALSE(m[i].shown("load_scene_obj"));
            c.check(m[i]);
        }
    }
}

}  // namespace
