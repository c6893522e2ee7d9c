// Each scene family registers its scenes; registry.cpp calls them all. A family's scenes are
// fitted out by one builder in its file: a kit that every scene of the family holds is one more
// call there.
#pragma once

#include <span>
#include <string_view>

#include "platform/scene.h"

namespace scenes {

// Registers each of `names` with the same builder.
void register_each(engine::SceneRegistry& reg, std::span<const std::string_view> names,
                   const engine::SceneBuildFn& build);

void register_intro_scene(engine::SceneRegistry& reg);
void register_main_room(engine::SceneRegistry& reg);
void register_base_rooms(engine::SceneRegistry& reg);
void register_course_variants(engine::SceneRegistry& reg);
void register_standalone_scenes(engine::SceneRegistry& reg);
void register_anxiety_rooms(engine::SceneRegistry& reg);
void register_live_rooms(engine::SceneRegistry& reg);

}  // namespace scenes
