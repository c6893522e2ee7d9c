// The audience of a room that has no avatars of its own in its bundle: rows of avatars of the
// built-in resources, each picking its own animations and following the viewer with its head.
#pragma once

#include <span>
#include <string_view>

#include "platform/scene.h"

namespace kits {

struct AudienceRow {
    std::string_view room;
    std::string_view avatar;   // an object template of the built-in resources
    int seats;
};

std::span<const AudienceRow> audience_rows();

// Seats the audience of the scene being built, as its row says.
void audience(engine::SceneBuilder& s);

}  // namespace kits
