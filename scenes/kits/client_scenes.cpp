#include "scenes/kits/client_scenes.h"

#include <algorithm>
#include <string_view>

#include "app/branding/brevant_meeting.h"

namespace kits {
namespace {

void brevant_meeting(engine::SceneBuilder& s) { s.object("brevant_meeting").add<branding::brevant_meeting>(); }

struct ClientScene {
    std::string_view scene;
    void (*fit_out)(engine::SceneBuilder&);
};

constexpr ClientScene client_scenes[] = {
    {"brevant_meeting", brevant_meeting},
};

}  // namespace

void client_scene(engine::SceneBuilder& s) {
    const auto it = std::find_if(std::begin(client_scenes), std::end(client_scenes),
                                 [&](const ClientScene& c) { return c.scene == s.name(); });
    if (it != std::end(client_scenes)) it->fit_out(s);
}

}  // namespace kits
