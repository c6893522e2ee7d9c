// The floor plans of the scene families, one file each: what every scene of a family holds, and
// where the scene's own kits, named by its row of the scene table, go. Where a plan places them
// fixes the order in which the scene's objects begin, run each frame and appear in a dump.
#pragma once

#include "platform/scene.h"
#include "scenes/scene_table.h"

namespace scenes {

void intro_scene(engine::SceneBuilder& s, const SceneKits& own);
void main_room(engine::SceneBuilder& s, const SceneKits& own);
void base_room(engine::SceneBuilder& s, const SceneKits& own);
void course_variant(engine::SceneBuilder& s, const SceneKits& own);
void standalone_scene(engine::SceneBuilder& s, const SceneKits& own);
void anxiety_room(engine::SceneBuilder& s, const SceneKits& own);
void live_room(engine::SceneBuilder& s, const SceneKits& own);
void voip_room(engine::SceneBuilder& s, const SceneKits& own);

// The start-up scene's row alone, for a registry that stands other scenes beside it.
void register_intro_scene(engine::SceneRegistry& reg);

}  // namespace scenes
