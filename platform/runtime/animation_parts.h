// The engine's animation and lip-sync parts that object templates may carry: "animator" (a
// controller of the built-in resources by path), "animation" (named clips), "lipsync_player"
// and "audio_lipsync" (a clip of the same bundle).
#pragma once

#include <vector>

#include "platform/asset_bundles.h"

namespace bundles {

std::vector<PartFactory> animation_parts();

}  // namespace bundles
