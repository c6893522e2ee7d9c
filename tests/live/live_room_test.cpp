// The live rooms: seats, avatars and the name exchange, with three members on one simulated room
// service.
#include <gtest/gtest.h>

#include "platform/settings.h"
#include "tests/live/meeting.h"

namespace {

using live_test::avatar_seat;
using live_test::camera_seat;
using live_test::Meeting;
using live_test::near;

// Makes a readable position for failure messages, because `near` gives only a bool and a failed
// check would not show where the object stood.
std::string where(engine::Vec3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// Members join in order, so member index i is actor i + 1 and has seat i. The first member's
// nickname is a whole e-mail address, which checks that the tag is cut to the part before the @.
TEST(LiveRoom, ThreeMembersSitAtTheirSeatsAndEveryAvatarIsNamedEverywhere) {
    // Two members pick the same avatar; the third's avatar number corrects its height.
    Meeting m({{"ana@rostrava.example", "ana@rostrava.example", 3}, {"Bo Chen", "bo@rostrava.example", 1},
               {"cy", "cy@rostrava.example", 3}});
    // Named avatars and tags appear only after the name exchange, so the lookups below depend on
    // this wait. It needs all three tags on all three members.
    ASSERT_TRUE(m.run_until([&] { return m.named(3); }));
    const int avatars[] = {3, 1, 3};
    const char* tags[] = {"ana", "Bo Chen", "cy"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m[i].active_scene(), "voip_room1");
        EXPECT_TRUE(near(m.rig(i).transform().position(), camera_seat("voip_room1", static_cast<int>(i))))
            << where(m.rig(i).transform().position());
        EXPECT_FALSE(m[i].shown("load_scene_obj"));
        EXPECT_FALSE(m[i].shown("pick_avatar_group"));
        // Actor numbers start at 1, while seats and the two arrays start at 0: actor 2 is expected
        // on seat 1 with avatar number 1 and the tag "Bo Chen".
        for (int actor = 1; actor <= 3; ++actor) {
            SCOPED_TRACE(actor);
            engine::Object* avatar = m[i].rt().find("AvatarUser" + std::to_string(actor));
            ASSERT_NE(avatar, nullptr);
            EXPECT_TRUE(near(avatar->transform().position(), avatar_seat("voip_room1", actor - 1, avatars[actor - 1])))
                << where(avatar->transform().position());
            EXPECT_EQ(m[i].text("Text_name" + std::to_string(actor)), tags[actor - 1]);
            // The own avatar is on its seat's layer, which only the own camera skips.
            const bool own = actor == static_cast<int>(i) + 1;
            // For actor 2 this gives layer 21 in that member's own scene and layer 0 in the scenes
            // of the other two.
            EXPECT_EQ(avatar->layer(), own ? 20 + actor - 1 : 0);
        }
        EXPECT_EQ(m.room(i).members().at(2).email, "bo@rostrava.example");
        // The member table is keyed by actor number and keeps the full nickname; the shortening to
        // "ana" applies to the tag alone.
        EXPECT_EQ(m.room(i).members().at(1).nickname, "ana@rostrava.example");
        const auto* camera = m[i].rt().find("CenterEyeCamera")->get<engine::Camera>();
        EXPECT_FALSE(camera->sees_layer(20 + static_cast<int>(i)));
        EXPECT_TRUE(camera->sees_layer(16));
        // The modulo wraps to the next seat's layer: the third member's camera skips 22 but must
        // still see 20.
        EXPECT_TRUE(camera->sees_layer(20 + (static_cast<int>(i) + 1) % 3));
    }
}

// Covers both edges of the range: 0, -1 and 9 must bring up the picker, while 8 goes straight to
// spawning. With one member in the room, that member is also the master and no other spawn is
// waited for.
TEST(LiveRoom, AStoredAvatarOutsideOneToEightOffersThePicker) {
    struct Case {
        int stored;
        bool picker;
    };
    const Case cases[] = {{0, true}, {-1, true}, {9, true}, {8, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Meeting m({{"ana", "ana@rostrava.example", c.stored}});
        // Stops at whichever outcome comes first, so a wrong choice shows in the comparison below.
        // The avatar may be seen under its clone name, before the exchange renames it, or already
        // as AvatarUser1.
        m.run_until([&] { return m[0].shown("pick_avatar_group") || m[0].shown("avatar8(Clone)") || m[0].shown("AvatarUser1"); });
        EXPECT_EQ(m[0].shown("pick_avatar_group"), c.picker);
        if (!c.picker) continue;
        EXPECT_FALSE(m[0].shown("load_scene_obj"));
        // Layer 16 is hidden from the camera while the picker is open and must be visible again
        // after the choice, which the last check of this test confirms.
        EXPECT_FALSE(m[0].rt().find("CenterEyeCamera")->get<engine::Camera>()->sees_layer(16));
        const auto at = m[0].rt().find("pick_avatar_group")->transform().position();
        // The picker hangs a quarter unit below the camera position of the member's seat.
        EXPECT_TRUE(near(at, camera_seat("voip_room1", 0) + engine::Vec3{0, -0.25f, 0})) << where(at);
        ASSERT_TRUE(m[0].press("avatar_selected_5"));
        ASSERT_TRUE(m.run_until([&] { return m[0].shown("AvatarUser1"); }));
        // The choice is written back to the same setting that was out of range before.
        EXPECT_EQ(m[0].settings().get_int("voip_user_avatar"), 5);
        EXPECT_FALSE(m[0].shown("pick_avatar_group"));
        EXPECT_TRUE(m[0].rt().find("CenterEyeCamera")->get<engine::Camera>()->sees_layer(16));
    }
}

// The third member's stored 0 keeps it at the picker, so two avatars have spawned and the exchange
// has to wait for the last one.
TEST(LiveRoom, TheMasterStartsTheNameExchangeOnlyOnceEveryMemberHasSpawned) {
    Meeting m({{"ana", "ana@rostrava.example", 1}, {"bo", "bo@rostrava.example", 2}, {"cy", "cy@rostrava.example", 0}});
    ASSERT_TRUE(m.run_until([&] { return m[2].shown("pick_avatar_group") && m[1].shown("avatar1(Clone)"); }));
    // Gives an exchange that starts too early time to show itself before the absence checks.
    m.members().run_for(2);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(m[i].shown("AvatarUser1")) << i;
    // The master has counted two spawns of three at this point.
    EXPECT_EQ(m.room(0).count_users_in_room, 2);
    // This choice spawns the last avatar and completes the count, after which the avatars get
    // their actor names on every member.
    m[2].press("avatar_selected_4");
    EXPECT_TRUE(m.run_until([&] { return m.all_shown("AvatarUser3") && m.all_shown("AvatarUser1"); }));
}

// The avatars are still renamed to AvatarUser1 and AvatarUser2; just the tag objects keep the name
// Text_name. `named` would therefore time out here, and the test waits for the avatars instead.
TEST(LiveRoom, WithoutTheMastersShowFlagTheTagsStayAsTheTemplateHasThem) {
    Meeting m({{"ana", "ana@rostrava.example", 1}, {"bo", "bo@rostrava.example", 2}}, {.show_names = false});
    ASSERT_TRUE(m.run_until([&] { return m.all_shown("AvatarUser1") && m.all_shown("AvatarUser2"); }));
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(m[i].shown("Text_name1"));
        EXPECT_TRUE(m[i].rt().find("AvatarUser2")->child(std::string(live::name_canvas_path) + "/Text_name"));
    }
}

// Each call goes out through member index 1, which is actor 2, and reaches all three members.
// Every receiver has to compare the sender with the actor or role the call claims, and log the
// refusal itself.
TEST(LiveRoom, CallsFromTheWrongSenderAreDroppedAndLogged) {
    struct Case {
        const char* what;
        std::function<void(Meeting&)> send;   // sent by member 2, who is not the master
        const char* logged;
    };
    const Case cases[] = {
        {"another member's name", [](Meeting& m) { m.hub_view(1).rpc_all("user_avatar_name", 0.0f, 1, std::string("mallory"), std::string("m@x.example"), 1); },
         "The name of actor 1 sent by actor 2 was dropped"},
        {"the load count's answer", [](Meeting& m) { m.hub_view(1).rpc_all("all_users_loaded", 1); },
         "all_users_loaded from actor 2 was dropped: only the master sends it"},
        {"another member's swap", [](Meeting& m) { m.hub_view(1).rpc_all("swap_positions_broadcast", 3, 1); },
         "A seat swap for actor 1 sent by actor 2 was dropped"},
        {"the lead chair", [](Meeting& m) { m.hub_view(1).rpc_all("lead_avatar_switch_main"); },
         "lead_avatar_switch_main from actor 2 was dropped: only the master sends it"},
    };
    // All cases share one meeting, so an effect let through by one call would also be seen by the
    // checks of the later ones.
    Meeting m({{"ana", "ana@rostrava.example", 1}, {"bo", "bo@rostrava.example", 2}, {"cy", "cy@rostrava.example", 3}});
    ASSERT_TRUE(m.run_until([&] { return m.named(3); }));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.send(m);
        m.members().run_for(0.5f);
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // The log is searched as a whole; the expected messages all differ, so an earlier case
            // cannot satisfy a later one.
            EXPECT_TRUE(m[i].log().contains(c.logged));
            EXPECT_EQ(m[i].text("Text_name1"), "ana");
            EXPECT_EQ(m.room(i).members().at(1).email, "ana@rostrava.example");
            EXPECT_FALSE(m[i].shown("chair_main"));
            EXPECT_TRUE(near(m.rig(i).transform().position(), camera_seat("voip_room1", static_cast<int>(i))));
        }
    }
}

// Actor 2 sends its own name here, so the sender check passes and the outcome depends on the
// address alone.
TEST(LiveRoom, AnUnusableEmailAddressIsStoredEmpty) {
    struct Case {
        std::string email, stored;
    };
    // The cases run in order against the same table entry. An unusable address replaces the stored
    // one instead of leaving it: the second case must clear what the first one stored.
    const Case cases[] = {
        {"ana@rostrava.example", "ana@rostrava.example"},
        {std::string(243, 'a') + "@example.com", ""},   // 255 characters
        {std::string(242, 'a') + "@example.com", std::string(242, 'a') + "@example.com"},   // 254
        {"ana.rostrava.example", ""},
        {"ana@b@rostrava.example", ""},
        {"\"ana\"@rostrava.example", ""},
        {"ana,bo@rostrava.example", ""},
        {"ana bo@rostrava.example", ""},
        {"ana\n@rostrava.example", ""},
        {"", ""},
    };
    Meeting m({{"ana", "ana@rostrava.example", 1}, {"bo", "bo@rostrava.example", 2}});
    // Lets the room's own exchange name actor 2 before the test sends further names for it.
    ASSERT_TRUE(m.run_until([&] { return m.all_shown("AvatarUser2"); }));
    for (const auto& c : cases) {
        // Cuts the trace to 40 characters, as two of the addresses are over 250 long.
        SCOPED_TRACE(c.email.substr(0, 40));
        m.hub_view(1).rpc_all("user_avatar_name", 0.0f, 2, std::string("bo"), c.email, 1);
        m.members().run_for(0.3f);
        EXPECT_EQ(m.room(0).members().at(2).email, c.stored);
    }
    EXPECT_TRUE(m[0].log().contains("The e-mail address of actor 2 is not usable and was stored empty"));
}

}  // namespace
