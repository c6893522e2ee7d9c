// Every named scene of the application and its builder.
#pragma once

#include "platform/scene.h"

namespace scenes {

const engine::SceneRegistry& registry();

}  // namespace scenes
