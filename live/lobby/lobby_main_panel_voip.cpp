/*
 * Runs the meeting lobby: button handlers send requests to the room client, and the client's
 * callbacks, registered in wake(), pick the panel to show and keep the player rows in step with
 * the room. `playerListEntries` maps an actor number to its row, is made on demand and is dropped
 * when the room is left. The start button is worked out afresh from the room's state after joins,
 * departures and property changes, so no ready count has to be maintained.
 */
#include "live/lobby/lobby_main_panel_voip.h"

#include <array>

#include "live/leave_for_main_room.h"
#include "live/live_audio/live_audio_writer.h"
#include "live/lobby/player_list_entry2.h"
#include "live/room/live_rooms.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace live {
namespace {

constexpr int max_players = 6;

// A property that is missing or holds another type than bool counts as not ready.
bool ready_flag(const rooms::Value* v) { return v && std::holds_alternative<bool>(*v) && std::get<bool>(*v); }

}  // namespace

// Names of up to nine chars appear whole; longer ones keep seven: "Alexandria" gives "Edit Name
// (Alexand...)".
std::string edit_name_label(const std::string& name) {
    if (name.size() < 10) return "Edit Name (" + name + ")";
    return "Edit Name (" + name.substr(0, 7) + "...)";
}

void LobbyMainPanel_voip::wake() {
    mp().set_automatically_sync_scene(true);
    // Limits the scenes followed through the room to those that live_room_named() knows.
    mp().set_followed_scenes([](std::string_view scene) { return live_room_named(scene) != nullptr; });
    mp().listen(*this, *this);
    check_name_entered();
}

void LobbyMainPanel_voip::begin() {
    // The name typed earlier wins over the email, and "Unknown" is the last resort; the nickname
    // is set before connecting.
    const std::string stored = settings().get_string("user_entered_name_voip");
    if (!stored.empty()) mp().set_nickname(stored);
    else if (settings().has("user_email")) mp().set_nickname(settings().get_string("user_email"));
    else mp().set_nickname("Unknown");
    mp().connect();
    engine::remove_logged(live_audio_folder(runtime().data_folder()), log());
    // Called for its side effect: the first call makes the writer and hooks it onto the voice
    // chat.
    live_audio_writer(runtime());
}

void LobbyMainPanel_voip::frame() {
    // The state is polled each frame, so the connect button returns whenever the client is
    // disconnected, whatever the cause.
    if (mp().state() != rooms::ClientState::disconnected) return;
    meetingID->set_text("");
    connect_button->set_active(true);
}

void LobbyMainPanel_voip::SetActivePanel(std::string activePanel) {
    check_name_entered();
    // Panels are matched by object name, so callers pass a panel's own name(); a name that matches
    // none of them hides them all.
    for (auto* panel : {&ConnectionPanel, &SelectionPanel, &CreateRoomPanelHolder, &EnterRoomPassword, &InsideRoomPanel,
                        &FailedJoinRoom, &CreateName})
        (*panel)->set_active((*panel)->name() == activePanel);
}

void LobbyMainPanel_voip::check_name_entered() {
    const std::string name = settings().get_string("user_entered_name_voip");
    if (!name.empty()) add_user_name->set_text(edit_name_label(name));
}

void LobbyMainPanel_voip::fill_name_with_selected() {
    Username_entered->set_text(settings().get_string("user_entered_name_voip"));
}

void LobbyMainPanel_voip::OnConfirmUsernamePressed() {
    const std::string& typed = Username_entered->text();
    // An empty field keeps the stored name and nickname, yet the panel still closes.
    if (!typed.empty()) {
        settings().set_string("user_entered_name_voip", typed);
        mp().set_nickname(typed);
    }
    SetActivePanel(SelectionPanel->name());
}

void LobbyMainPanel_voip::OnCreateRoomButtonClicked() {
    admin_settings_panel->set_active(true);
    non_admin_panel->set_active(false);
    const std::string& id = RoomNameInputField->text();
    // Without an ID no request is sent, though the admin panels above have already been switched.
    // With one, the panel changes later, in on_joined_room() or on_create_room_failed().
    if (id.empty()) return;
    meetingID->set_text("Meeting ID:\n" + id);
    mp().create_room(id, max_players);
}

void LobbyMainPanel_voip::OnEnterPasswordButtonClicked() {
    if (!mp().in_lobby()) mp().join_lobby();
    SetActivePanel(EnterRoomPassword->name());
}

void LobbyMainPanel_voip::OnJoinRoomButtonClicked() { mp().join_room(EnterRoomPasswordField->text()); }

void LobbyMainPanel_voip::OnBackButtonClicked() {
    if (mp().in_lobby()) mp().leave_lobby();
    SetActivePanel(SelectionPanel->name());
}

void LobbyMainPanel_voip::OnLeaveGameButtonClicked() {
    meetingID->set_text("");
    mp().leave_room();
}

void LobbyMainPanel_voip::OnStartGameButtonClicked() {
    const bool late_joiners = join_after_start->is_on();
    // One toggle sets both whether the room can be joined and whether it is listed, before the
    // level loads.
    mp().set_room_open(late_joiners);
    mp().set_room_visible(late_joiners);
    settings().set_int("show_user_name", show_avatar_names->is_on() ? 1 : 0);
    mp().load_level("voip_room1");
}

void LobbyMainPanel_voip::connect_user_again() {
    mp().connect();
    connect_button->set_active(false);
}

// Only starts the routine and returns; the disconnect and the scene change follow over later
// frames.
void LobbyMainPanel_voip::exit_room_fn() { start(leave_for_main_room(mp(), scenes())); }

void LobbyMainPanel_voip::LocalPlayerPropertiesUpdated() { show_start_button(); }

// True only on the master client, and only when every player has the flag set. One newcomer
// without it hides the start button again until that player is ready.
bool LobbyMainPanel_voip::CheckPlayersReady() const {
    if (!mp().is_master()) return false;
    for (const auto& p : mp().players())
        if (!ready_flag(p.property("IsPlayerReady"))) return false;
    return true;
}

void LobbyMainPanel_voip::show_start_button() { StartGameButton->object().set_active(CheckPlayersReady()); }

// `read_ready` is true for the players found on joining, whose flags may already be set. For a
// later arrival the row keeps its initial look until on_player_properties_update() brings a flag.
void LobbyMainPanel_voip::add_row(const rooms::Player& p, bool read_ready) {
    engine::Object& row = PlayerListEntryPrefab(runtime(), InsideRoomPanel.get());
    auto pos = row.transform().local_position();
    row.transform().set_local_position({pos.x, pos.y, 0});
    row.transform().set_local_scale(engine::Vec3::one());
    auto* entry = row.get<PlayerListEntry2>();
    entry->Initialize(p.actor, p.name);
    if (read_ready)
        if (const auto* ready = p.property("IsPlayerReady")) entry->SetPlayerReady(ready_flag(ready));
    (*playerListEntries)[p.actor] = engine::Ref<engine::Object>(row);
}

void LobbyMainPanel_voip::on_connected_to_master() { SetActivePanel(SelectionPanel->name()); }

void LobbyMainPanel_voip::on_create_room_failed(const rooms::Failure&) { SetActivePanel(SelectionPanel->name()); }

void LobbyMainPanel_voip::on_join_room_failed(const rooms::Failure&) {
    SetActivePanel(FailedJoinRoom->name());
    EnterRoomPasswordField->set_text("");
}

void LobbyMainPanel_voip::on_joined_room() {
    SetActivePanel(InsideRoomPanel->name());
    if (!playerListEntries) playerListEntries.emplace();
    for (const auto& p : mp().players()) add_row(p, true);
    show_start_button();
}

void LobbyMainPanel_voip::on_left_room() {
    SetActivePanel(SelectionPanel->name());
    if (playerListEntries)
        for (auto& [actor, row] : *playerListEntries)
            if (row) runtime().destroy(*row);
    // Dropping the map keeps old actor numbers from matching players of the next room.
    playerListEntries.reset();
}

void LobbyMainPanel_voip::on_player_entered_room(const rooms::Player& p) {
    if (!playerListEntries) playerListEntries.emplace();
    add_row(p, false);
    show_start_button();
}

void LobbyMainPanel_voip::on_player_left_room(const rooms::Player& p) {
    if (playerListEntries) {
        if (auto it = playerListEntries->find(p.actor); it != playerListEntries->end()) {
            if (it->second) runtime().destroy(*it->second);
            playerListEntries->erase(it);
        }
    }
    show_start_button();
}

void LobbyMainPanel_voip::on_master_client_switched(const rooms::Player& p) {
    // Only the new master needs this, as CheckPlayersReady() refuses everyone else.
    if (p.actor == mp().local_actor()) show_start_button();
}

void LobbyMainPanel_voip::on_player_properties_update(const rooms::Player& p, const rooms::Properties& changed) {
    if (!playerListEntries) playerListEntries.emplace();
    // A change for an actor without a row, or one that leaves the ready flag out, touches no row;
    // the start button is still worked out again.
    if (auto it = playerListEntries->find(p.actor); it != playerListEntries->end() && it->second)
        if (auto ready = changed.find("IsPlayerReady"); ready != changed.end())
            it->second->get<PlayerListEntry2>()->SetPlayerReady(ready_flag(&ready->second));
    show_start_button();
}

}  // namespace live
