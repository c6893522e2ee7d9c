// The room client's way to the room service: the configured server, or the simulated hub; and
// the hook that makes a spawned object from its template.
#include "host/host.h"
#include "platform/real/room_service.h"
#include "platform/resources.h"

namespace host {
namespace {

// Spawns are made from the built-in object templates ("voip/avatar3"); a runtime without built-in
// resources has none to make.
rooms::TemplateFactory spawn_templates() {
    return [](engine::Runtime& rt, std::string_view path) -> engine::Object* {
        const engine::Resources* resources = engine::find_resources(rt);
        return resources ? resources->create(rt, path) : nullptr;
    };
}

}  // namespace

void Host::install_room_client(std::shared_ptr<rooms::sim::RoomHub> hub) {
    const std::string& url = rt_->config().room_service_url;
    if (!url.empty()) {
        try {
            rooms::real::install_service_client(*rt_, url, spawn_templates());
        } catch (const std::invalid_argument& e) {
            throw StartError(e.what());
        }
        return;
    }
    room_hub_ = hub ? std::move(hub) : std::make_shared<rooms::sim::RoomHub>();
    rooms::sim::install_hub_client(*rt_, room_hub_, spawn_templates());
}

}  // namespace host
