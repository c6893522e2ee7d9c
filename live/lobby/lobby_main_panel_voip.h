// The live-training lobby: the display name, connecting, creating or joining a meeting by its
// ID, the player list with ready marks, and the master's start that takes everyone to the first
// live room.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/multiplayer.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace live {

class LobbyMainPanel_voip : public engine::Component, public rooms::RoomListener {
public:
    engine::Ref<engine::Object> ConnectionPanel, SelectionPanel, CreateRoomPanelHolder, EnterRoomPassword,
        FailedJoinRoom, CreateName, InsideRoomPanel;
    engine::Ref<engine::InputField> RoomNameInputField, EnterRoomPasswordField, Username_entered;
    engine::Ref<engine::Button> StartGameButton;
    // The row template: makes one row of the player list, its PlayerListEntry2 on the root.
    engine::Recipe PlayerListEntryPrefab;
    engine::Ref<engine::Text> add_user_name, meetingID;
    engine::Ref<engine::Toggle> show_avatar_names, join_after_start;
    engine::Ref<engine::Object> admin_settings_panel, non_admin_panel, connect_button;
    std::optional<std::map<int, engine::Ref<engine::Object>>> playerListEntries;

    void wake() override;
    void begin() override;
    void frame() override;

    void SetActivePanel(std::string activePanel);
    void check_name_entered();
    void fill_name_with_selected();
    void OnConfirmUsernamePressed();
    void OnCreateRoomButtonClicked();
    void OnEnterPasswordButtonClicked();
    void OnJoinRoomButtonClicked();
    void OnBackButtonClicked();
    void OnLeaveGameButtonClicked();
    void OnStartGameButtonClicked();
    void connect_user_again();
    void exit_room_fn();
    void LocalPlayerPropertiesUpdated();
    bool CheckPlayersReady() const;

    void on_connected_to_master() override;
    void on_create_room_failed(const rooms::Failure&) override;
    void on_join_room_failed(const rooms::Failure&) override;
    void on_joined_room() override;
    void on_left_room() override;
    void on_player_entered_room(const rooms::Player& p) override;
    void on_player_left_room(const rooms::Player& p) override;
    void on_master_client_switched(const rooms::Player& p) override;
    void on_player_properties_update(const rooms::Player& p, const rooms::Properties& changed) override;

private:
    rooms::Multiplayer& mp() const { return service<rooms::Multiplayer>(); }
    void add_row(const rooms::Player& p, bool read_ready);
    void show_start_button();
};

// The text of the edit-name label for a stored display name.
std::string edit_name_label(const std::string& name);

}  // namespace live
