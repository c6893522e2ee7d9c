/*
 * Gives the simulated server one GET route for each JSON file directly inside a folder, named by
 * the file's stem and the configured extension.
 */
#include "platform/sim/asset_bundles_media_host.h"

#include <fstream>
#include <iterator>

#include "platform/asset_bundles.h"

namespace bundles::sim {

void serve_bundles(web::sim::WebServer& server, const engine::Config& config, const std::filesystem::path& folder) {
    std::error_code ec;
    // With the error code passed in, a folder that cannot be opened yields no entries, and so no
    // routes, instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".json") continue;
        const std::string path = std::string(host_folder) + entry.path().stem().string() + config.bundle_extension;
        // The file is read at each request, so later edits are served and a deleted file answers
        // 404.
        server.on_get(path, [file = entry.path()](const web::sim::Received&) {
            std::ifstream in(file, std::ios::binary);
            if (!in) return web::sim::Response::status(404);
            return web::sim::Response::bytes(
                std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        });
    }
}

}  // namespace bundles::sim
