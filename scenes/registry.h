// Every scene of the application: each row of the scene table, registered under its name.
#pragma once

#include "platform/scene.h"

namespace scenes {

const engine::SceneRegistry& registry();

}  // namespace scenes
