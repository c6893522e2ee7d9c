/*
 * Runs one lobby row: its owner's press flips the ready flag, redraws the row and publishes the
 * flag as the "IsPlayerReady" property. Initialize has to run before begin, which compares ownerId
 * with the local actor to decide whether the button stays and gets its listener.
 */
#include "live/lobby/player_list_entry2.h"

#include "live/lobby/lobby_main_panel_voip.h"

namespace live {

void PlayerListEntry2::begin() {
    auto& mp = service<rooms::Multiplayer>();
    if (ownerId != mp.local_actor()) {
        PlayerReadyButton->object().set_active(false);
        return;
    }
    mp.set_local_properties({{"IsPlayerReady", isPlayerReady}});
    PlayerReadyButton->add_listener(guarded([this] { on_ready_pressed(); }));
}

void PlayerListEntry2::Initialize(int playerId, const std::string& playerName) {
    ownerId = playerId;
    PlayerNameText->set_text(playerName);
}

void PlayerListEntry2::SetPlayerReady(bool playerReady) {
    PlayerReadyButton->object().child("Text")->get<engine::Text>()->set_text(playerReady ? "Ready!" : "Ready?");
    PlayerReadyImage->set_enabled(playerReady);
}

void PlayerListEntry2::on_ready_pressed() {
    isPlayerReady = !isPlayerReady;
    SetPlayerReady(isPlayerReady);
    auto& mp = service<rooms::Multiplayer>();
    mp.set_local_properties({{"IsPlayerReady", isPlayerReady}});
    // The master's own press also calls the lobby directly; on other members' machines a press
    // ends with the published property.
    if (mp.is_master())
        if (auto* lobby = runtime().find_component<LobbyMainPanel_voip>()) lobby->LocalPlayerPropertiesUpdated();
}

}  // namespace live
