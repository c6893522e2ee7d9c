// Each scene family registers its scenes; registry.cpp calls them all.
#pragma once

#include "platform/scene.h"

namespace scenes {

void register_intro_scene(engine::SceneRegistry& reg);

}  // namespace scenes
