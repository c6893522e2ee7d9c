// The live-training lobby, driven by three (or four) members who share one simulated room service.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "drive/lockstep.h"
#include "live/lobby/lobby_main_panel_voip.h"
#include "live/lobby/player_list_entry2.h"
#include "platform/multiplayer.h"
#include "platform/settings.h"

namespace {

using live::LobbyMainPanel_voip;

// Drives n lobbies that share one room service and one clock. The helpers press buttons as a user
// would, then run all members together so that the result also reaches the others. Indexes start
// at 0, actor numbers at 1, and the two match as i + 1 only while members join in index order.
struct Lobby {
    explicit Lobby(int n) : members(n) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            // The name has to be stored before the scene loads, since the lobby connects under it.
            // Member index 0 becomes "member1".
            members[i].settings().set_string("user_entered_name_voip", "member" + std::to_string(i + 1));
            members[i].load("voip_lobby");
        }
        members.run_until([&] { return all_shown("SelectionPanel"); }, 2);
    }
    drive::Driver& operator[](std::size_t i) { return members[i]; }
    rooms::Multiplayer& mp(std::size_t i) { return members[i].rt().service<rooms::Multiplayer>(); }
    // Dereferences the lookup directly, so it is for use while the member is still in the lobby
    // scene.
    LobbyMainPanel_voip& lobby(std::size_t i) { return *members[i].get<LobbyMainPanel_voip>("LobbyMainPanel"); }
    bool all_shown(const std::string& name) {
        for (std::size_t i = 0; i < members.size(); ++i)
            if (!members[i].shown(name)) return false;
        return true;
    }
    // The panel must be opened first, because a field on a hidden panel cannot be found by name.
    // An empty id is typed and confirmed like any other.
    void create(std::size_t i, const std::string& id) {
        members[i].press("SetActivePanel_CreateRoomPanelHolder");
        members[i].type("RoomNameInputField", id);
        members[i].press("OnCreateRoomButtonClicked");
        members.run_for(0.2f);
    }
    // Same order as `create`: open the panel, fill in the field, confirm. A refused join is not
    // reported here; callers look at the panels afterwards.
    void join(std::size_t i, const std::string& id) {
        members[i].press("OnEnterPasswordButtonClicked");
        members[i].type("EnterRoomPasswordField", id);
        members[i].press("OnJoinRoomButtonClicked");
        members.run_for(0.2f);
    }
    // Presses the member's own ready button.
    void ready(std::size_t i) {
        // The rows are keyed by actor number and exist only while the member is in a room, so call
        // this after `create` or `join`. The number is asked from the service, as a member who
        // rejoins gets a new one.
        auto& rows = *lobby(i).playerListEntries;
        rows.at(mp(i).local_actor())->get<live::PlayerListEntry2>()->PlayerReadyButton->click();
        members.run_for(0.2f);
    }
    // Needs a member who is in a room, like `ready`. The expected lists rely on the rows coming in
    // actor order.
    std::vector<std::string> row_names(std::size_t i) {
        std::vector<std::string> out;
        for (auto& [actor, row] : *lobby(i).playerListEntries)
            out.push_back(row->get<live::PlayerListEntry2>()->PlayerNameText->text());
        return out;
    }
    drive::Lockstep members;
};

// Nine characters are shown whole. Ten are cut to the first seven plus three dots, "abcdefg...",
// which is again ten characters.
TEST(Lobby, TheEditNameLabelShortensNamesOfTenOrMore) {
    struct Case {
        const char* name;
        const char* label;
    };
    const Case cases[] = {{"abcdefghi", "Edit Name (abcdefghi)"}, {"abcdefghij", "Edit Name (abcdefg...)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        drive::Driver d;
        d.settings().set_string("user_entered_name_voip", c.name);
        d.load("voip_lobby");
        d.run_frames(3);
        EXPECT_EQ(d.text("add_user_name"), c.label);
    }
}

// No entered name is stored here, so the e-mail address serves as the nickname.
TEST(Lobby, ConnectsUnderTheStoredNameAndRemovesOldLiveAudio) {
    drive::Driver d;
    std::filesystem::create_directories(d.data_folder() / "voip_audio");
    // A leftover recording makes the folder non-empty; the lobby must remove the folder along with
    // its contents.
    std::ofstream(d.data_folder() / "voip_audio" / "live_training_speech0.wav") << "x";
    d.settings().set_string("user_email", "ana@example.com");
    d.load("voip_lobby");
    // Checked before any frame runs, because the service's answer takes a few frames and then
    // replaces this panel.
    EXPECT_TRUE(d.shown("ConnectionPanel"));
    d.run_frames(3);
    EXPECT_TRUE(d.shown("SelectionPanel"));   // the server's first answer
    EXPECT_FALSE(d.shown("ConnectionPanel"));
    EXPECT_EQ(d.rt().service<rooms::Multiplayer>().nickname(), "ana@example.com");
    EXPECT_FALSE(std::filesystem::exists(d.data_folder() / "voip_audio"));
    // An empty name keeps the stored one and still returns to the selection.
    d.press("SetActivePanel_CreateName");
    d.type("Username_entered", "");
    d.press("OnConfirmUsernamePressed");
    EXPECT_TRUE(d.shown("SelectionPanel"));
    // The empty entry is not written at all, so the nickname still falls back to the e-mail
    // address.
    EXPECT_FALSE(d.settings().has("user_entered_name_voip"));
    EXPECT_EQ(d.rt().service<rooms::Multiplayer>().nickname(), "ana@example.com");
}

TEST(Lobby, AnEmptyMeetingIdShowsTheSettingsButCreatesNothing) {
    Lobby l(1);
    l.create(0, "");
    EXPECT_TRUE(l[0].shown("CreateRoomPanelHolder"));
    EXPECT_FALSE(l.mp(0).in_room());
    // An empty event list shows that no request reached the room service, which is stronger than
    // not being in a room.
    EXPECT_EQ(l.members.hub()->events(), std::vector<std::string>{});
}

// The creator is the master. Two ready members of three are not enough, and the third one's press
// must bring up the button for the master alone.
TEST(Lobby, TheMasterAloneSeesTheStartOnceEveryoneIsReady) {
    Lobby l(3);
    l.create(0, "m1");
    EXPECT_EQ(l[0].text("meetingID"), "Meeting ID:\nm1");
    l.join(1, "m1");
    l.join(2, "m1");
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(l[i].shown("InsideRoomPanel"));
        // The earlier members' lists must have grown too, not just the list of the one who joined
        // last.
        EXPECT_EQ(l.row_names(i), (std::vector<std::string>{"member1", "member2", "member3"}));
    }
    l.ready(0);
    l.ready(1);
    EXPECT_FALSE(l[0].shown("StartGameButton"));
    l.ready(2);
    EXPECT_TRUE(l[0].shown("StartGameButton"));
    EXPECT_FALSE(l[1].shown("StartGameButton"));
    EXPECT_FALSE(l[2].shown("StartGameButton"));
    // Only one's own row has a ready button.
    auto& rows = *l.lobby(1).playerListEntries;
    EXPECT_FALSE(rows.at(1)->get<live::PlayerListEntry2>()->PlayerReadyButton->object().shown());
    // Read in the second member's lobby, this shows that the third member's ready state has
    // travelled to the others. The text is reached through the row because the button itself is
    // hidden there.
    EXPECT_EQ(rows.at(3)->get<live::PlayerListEntry2>()->PlayerReadyButton->object().child("Text")->get<engine::Text>()->text(),
              "Ready!");
}

// The first member never marks itself ready, so the start is blocked until it leaves. The
// remaining two are both ready, and the new master must get the button without anyone pressing
// again.
TEST(Lobby, AMasterWhoLeavesPassesTheStartOn) {
    Lobby l(3);
    l.create(0, "m2");
    l.join(1, "m2");
    l.join(2, "m2");
    l.ready(1);
    l.ready(2);
    l[0].press("OnLeaveGameButtonClicked");
    l.members.run_for(0.3f);
    EXPECT_TRUE(l[0].shown("SelectionPanel"));
    // Leaving resets the optional, so the rows must not be read again until the next join.
    EXPECT_FALSE(l.lobby(0).playerListEntries.has_value());
    EXPECT_EQ(l.row_names(1), (std::vector<std::string>{"member2", "member3"}));
    EXPECT_TRUE(l[1].shown("StartGameButton"));
    // Leaving removed the member: a rejoin is a new actor.
    l.join(0, "m2");
    // Actor numbers are not reused within a room: 1 to 3 were given out, so the returning member
    // becomes 4 although 1 is free.
    EXPECT_EQ(l.mp(0).local_actor(), 4);
}

// The fourth lobby stays outside until the meeting has started. The switch for late joiners is
// left alone, which makes the start a closed one.
TEST(Lobby, StartingClosedTakesEveryoneToTheFirstRoomAndTurnsLatecomersAway) {
    Lobby l(4);
    l.create(0, "m3");
    l.join(1, "m3");
    l.join(2, "m3");
    for (std::size_t i = 0; i < 3; ++i) l.ready(i);
    // Pressed before the start, so that the master's choice is already stored when the room scene
    // loads.
    l[0].press("show_avatar_names");
    l[0].press("StartGameButton");
    ASSERT_TRUE(l.members.run_until([&] {
        return l[0].active_scene() == "voip_room1" && l[1].active_scene() == "voip_room1" &&
               l[2].active_scene() == "voip_room1";
    }, 2));
    EXPECT_EQ(l[0].settings().get_int("show_user_name"), 1);
    EXPECT_EQ(l[3].active_scene(), "voip_lobby");
    l.join(3, "m3");
    EXPECT_TRUE(l[3].shown("FailedJoinRoom"));
    // Lookups by name skip hidden objects: the text comes back as nullopt and the component as
    // null.
    EXPECT_EQ(l[3].text("EnterRoomPasswordField"), std::nullopt);   // its panel is hidden now
    EXPECT_EQ(l[3].get<engine::InputField>("EnterRoomPasswordField"), nullptr);
}

// The label with the meeting id is filled in even though the creation is refused, so it still
// holds "m4" after the return to the selection.
TEST(Lobby, ADuplicateMeetingIdReturnsToTheSelection) {
    Lobby l(2);
    l.create(0, "m4");
    l.create(1, "m4");
    EXPECT_TRUE(l[1].shown("SelectionPanel"));
    EXPECT_EQ(l[1].get<engine::Text>("meetingID"), nullptr);   // hidden with its panel
    // Goes through the panel's own pointer, since the lookup by name has just given null for the
    // hidden label.
    EXPECT_EQ(l.lobby(1).meetingID->text(), "Meeting ID:\nm4");
    EXPECT_FALSE(l.mp(1).in_room());
}

}  // namespace

namespace {

// The first member walks out of a running meeting by loading another scene, without pressing
// leave. The stored avatar starts at 4 so that its reset to 0 can be seen; 0 is a value that
// brings up the picker in the next meeting.
TEST(LiveTrainingEntry, TheMainRoomOffersThePickerAgainAndLeavesTheMeeting) {
    drive::Lockstep members(2);
    for (std::size_t i = 0; i < 2; ++i) {
        members[i].settings().set_int("voip_user_avatar", 4);
        members[i].load("voip_lobby");
    }
    // The reference is used again after the scene change, which works because the service belongs
    // to the member's runtime and not to the lobby scene.
    auto& mp = members[0].rt().service<rooms::Multiplayer>();
    members.run_frames(3);
    members[0].press("SetActivePanel_CreateRoomPanelHolder");
    members[0].type("RoomNameInputField", "m5");
    members[0].press("OnCreateRoomButtonClicked");
    members.run_for(0.2f);
    ASSERT_TRUE(mp.in_room());
    members[0].load("main_room_1");
    members.run_frames(5);
    EXPECT_FALSE(mp.is_connected());
    EXPECT_TRUE(members[0].log().contains("Disconnected from the multiplayer network"));
    EXPECT_EQ(members[0].settings().get_int("voip_user_avatar"), 0);
    EXPECT_TRUE(members[0].shown("live_training_canvas"));
    EXPECT_FALSE(members[0].shown("live_training_canvas_placeholder"));
    // Asks the service's side as well: the member is gone from the room there, not merely
    // disconnected at its own end.
    EXPECT_EQ(members.hub()->member_count("m5"), 0);
}

}  // namespace
