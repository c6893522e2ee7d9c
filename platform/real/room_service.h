// The room service over the network: matchmaking by plain HTTP with JSON, then the room's
// WebSocket at the address the seat reservation names, both on the runtime's network thread.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/room_link.h"

namespace rooms::real {

// `url` is "http://HOST:PORT" (a trailing slash allowed). Throws std::invalid_argument for
// anything else.
std::shared_ptr<RoomLink> make_service_link(engine::Runtime& rt, const std::string& url);
// Makes the runtime's room client reach the room service at `url` (throws as above).
void install_service_client(engine::Runtime& rt, const std::string& url, TemplateFactory templates);

}  // namespace rooms::real
