/*
 * When its scene begins, drops a live multiplayer connection and logs that; otherwise it does
 * nothing.
 */
#include "live/disconnect_network_room.h"

#include "platform/multiplayer.h"

namespace live {

void disconnect_network_room::begin() {
    auto& mp = service<rooms::Multiplayer>();
    if (!mp.is_connected()) return;
    mp.disconnect();
    log().info("Disconnected from the multiplayer network");
}

}  // namespace live
