/*
 * Builds the lobby as a set of main panels under one root, with only ConnectionPanel active at
 * first. Buttons switch panels by calling SetActivePanel with a panel's name or call the lobby's
 * other operations, and the input fields and texts are wired so that the lobby can reach them.
 * Player rows are not placed with the scene: the lobby is handed a function that creates one on
 * demand.
 */
#include "scenes/kits/live_lobby.h"

#include <string>

#include "live/lobby/lobby_main_panel_voip.h"
#include "live/lobby/player_list_entry2.h"
#include "platform/ui.h"

namespace kits {
namespace {

using Lobby = live::LobbyMainPanel_voip;

engine::Object& panel(engine::SceneBuilder& s, Lobby& lobby, engine::Ref<engine::Object>& field, const char* name,
                      engine::Object& parent, bool shown = false) {
    engine::Object& o = s.object(name, &parent);
    o.set_active(shown);
    s.wire(lobby, field, name, o);
    return o;
}

engine::Button& button(engine::SceneBuilder& s, std::string name, engine::Object& parent) {
    engine::Object& o = s.object(std::move(name), &parent);
    o.add<engine::Image>();
    return o.add<engine::Button>();
}

engine::InputField& field(engine::SceneBuilder& s, Lobby& lobby, engine::Ref<engine::InputField>& ref, const char* name,
                          engine::Object& parent) {
    auto& f = s.object(name, &parent).add<engine::InputField>();
    s.wire(lobby, ref, name, f);
    return f;
}

// A button that shows one panel by name (the panels the lobby's own operations do not open).
void panel_button(engine::SceneBuilder& s, Lobby& lobby, const std::string& panel_name, engine::Object& parent) {
    // The name serves twice, in the button's object name and as the argument, so it must be
    // spelled exactly like the panel's. Passing SelectionPanel gives a button
    // SetActivePanel_SelectionPanel, placed once under CreateRoomPanelHolder and once under
    // FailedJoinRoom.
    button(s, "SetActivePanel_" + panel_name, parent).bind(lobby, &Lobby::SetActivePanel, panel_name);
}

// One row of the player list: the name, the ready button with its caption, the ready image.
engine::Object& player_row(engine::Runtime& rt, engine::Object* parent) {
    // The batch callback hands nothing back, so the row leaves through this captured pointer. The
    // dereference at the end relies on batch running the callback before it returns.
    engine::Object* made = nullptr;
    rt.batch([&] {
        engine::Object& row = rt.create("PlayerListEntry", parent);
        auto& entry = row.add<live::PlayerListEntry2>();
        // Assigned directly rather than wired: rows are created from the runtime, with no
        // SceneBuilder at hand.
        entry.PlayerNameText = rt.create("PlayerNameText", &row).add<engine::Text>();
        engine::Object& ready = rt.create("PlayerReadyButton", &row);
        ready.add<engine::Image>();
        entry.PlayerReadyButton = ready.add<engine::Button>();
        rt.create("Text", &ready).add<engine::Text>().set_text("Ready?");
        auto& image = rt.create("PlayerReadyImage", &row).add<engine::Image>();
        // Only the image component is switched off; its object stays active, so enabling the
        // component is enough to show it.
        image.set_enabled(false);
        entry.PlayerReadyImage = image;
        made = &row;
    });
    return *made;
}

}  // namespace

void live_lobby(engine::SceneBuilder& s) {
    engine::Object& root = s.object("LobbyMainPanel");
    auto& lobby = root.add<Lobby>();
    // Stored as a function, so each call makes a fresh row under the parent it is given.
    lobby.PlayerListEntryPrefab = player_row;

    panel(s, lobby, lobby.ConnectionPanel, "ConnectionPanel", root, true);

    engine::Object& selection = panel(s, lobby, lobby.SelectionPanel, "SelectionPanel", root);
    // Two operations are bound to this button, although its object is named after the second only:
    // fill_name_with_selected, then the switch to CreateName.
    engine::Button& edit_name = button(s, "SetActivePanel_CreateName", selection);
    edit_name.bind(lobby, &Lobby::fill_name_with_selected);
    edit_name.bind(lobby, &Lobby::SetActivePanel, std::string("CreateName"));
    s.wire(lobby, lobby.add_user_name, "add_user_name", s.object("add_user_name", &edit_name.object()).add<engine::Text>());
    panel_button(s, lobby, "CreateRoomPanelHolder", selection);
    button(s, "OnEnterPasswordButtonClicked", selection).bind(lobby, &Lobby::OnEnterPasswordButtonClicked);

    engine::Object& create = panel(s, lobby, lobby.CreateRoomPanelHolder, "CreateRoomPanelHolder", root);
    field(s, lobby, lobby.RoomNameInputField, "RoomNameInputField", create);
    button(s, "OnCreateRoomButtonClicked", create).bind(lobby, &Lobby::OnCreateRoomButtonClicked);
    panel_button(s, lobby, "SelectionPanel", create);

    engine::Object& enter = panel(s, lobby, lobby.EnterRoomPassword, "EnterRoomPassword", root);
    field(s, lobby, lobby.EnterRoomPasswordField, "EnterRoomPasswordField", enter);
    button(s, "OnJoinRoomButtonClicked", enter).bind(lobby, &Lobby::OnJoinRoomButtonClicked);
    button(s, "OnBackButtonClicked", enter).bind(lobby, &Lobby::OnBackButtonClicked);

    engine::Object& failed = panel(s, lobby, lobby.FailedJoinRoom, "FailedJoinRoom", root);
    panel_button(s, lobby, "SelectionPanel", failed);

    engine::Object& name = panel(s, lobby, lobby.CreateName, "CreateName", root);
    field(s, lobby, lobby.Username_entered, "Username_entered", name);
    button(s, "OnConfirmUsernamePressed", name).bind(lobby, &Lobby::OnConfirmUsernamePressed);

    engine::Object& inside = panel(s, lobby, lobby.InsideRoomPanel, "InsideRoomPanel", root);
    s.wire(lobby, lobby.meetingID, "meetingID", s.object("meetingID", &inside).add<engine::Text>());
    engine::Button& start = button(s, "StartGameButton", inside);
    start.bind(lobby, &Lobby::OnStartGameButtonClicked);
    // The object begins inactive, while the reference wired next is to the Button component,
    // unlike connect_button below, where the object itself is wired.
    start.object().set_active(false);
    s.wire(lobby, lobby.StartGameButton, "StartGameButton", start);
    button(s, "OnLeaveGameButtonClicked", inside).bind(lobby, &Lobby::OnLeaveGameButtonClicked);
    engine::Object& admin = panel(s, lobby, lobby.admin_settings_panel, "admin_settings_panel", inside);
    s.wire(lobby, lobby.show_avatar_names, "show_avatar_names", s.object("show_avatar_names", &admin).add<engine::Toggle>());
    s.wire(lobby, lobby.join_after_start, "join_after_start", s.object("join_after_start", &admin).add<engine::Toggle>());
    // Active by default, in contrast to admin_settings_panel: when InsideRoomPanel is shown, this
    // is the one of the two that appears unless the lobby changes them.
    panel(s, lobby, lobby.non_admin_panel, "non_admin_panel", inside, true);

    // The last two buttons hang from the root, not from a panel, so hiding a panel does not hide
    // them.
    engine::Button& reconnect = button(s, "connect_button", root);
    reconnect.bind(lobby, &Lobby::connect_user_again);
    reconnect.object().set_active(false);
    s.wire(lobby, lobby.connect_button, "connect_button", reconnect.object());
    button(s, "exit_room_fn", root).bind(lobby, &Lobby::exit_room_fn);
}

}  // namespace kits
