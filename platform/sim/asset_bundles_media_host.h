// The media host's bundles, served from the bundled content by the simulated web server, so
// that every environment can be placed with no network.
#pragma once

#include <filesystem>

#include "platform/config.h"
#include "platform/sim/web_server.h"

namespace bundles::sim {

// Each "NAME.json" of `folder` answers GET on the bundle folder's path + NAME + the configured
// bundle extension, on any host.
void serve_bundles(web::sim::WebServer& server, const engine::Config& config, const std::filesystem::path& folder);

}  // namespace bundles::sim
