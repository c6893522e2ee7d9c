// The usage tracker "app_analysis". Every scene that holds one may be the first the user opens;
// the first tracker stays for the whole run and the copies of later scenes remove themselves.
#pragma once

#include "app/usage/app_analysis.h"
#include "platform/scene.h"

namespace kits {

usage::app_analysis& usage_tracker(engine::SceneBuilder& s);

}  // namespace kits
