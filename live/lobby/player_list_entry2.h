// One row of the lobby's player list: a member's name and ready mark; only the member's own row
// lets them mark themselves ready.
#pragma once

#include <string>

#include "platform/multiplayer.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace live {

class PlayerListEntry2 : public engine::Component {
public:
    engine::Ref<engine::Text> PlayerNameText;
    engine::Ref<engine::Button> PlayerReadyButton;
    engine::Ref<engine::Image> PlayerReadyImage;
    int ownerId = 0;
    bool isPlayerReady = false;

    void begin() override;
    void Initialize(int playerId, const std::string& playerName);
    void SetPlayerReady(bool playerReady);

private:
    void on_ready_pressed();
};

}  // namespace live
