// The room effects that rooms place themselves (the bundles carry the rest): the press room's
// opening, the conference's distraction series and ambient fade, the ambush's crowd fade, turn-
// taking ambient tracks, spinning rooms, a drifting camera, a turning loading sign, and a sound
// played on demand.
#pragma once

#include "platform/scene.h"

namespace kits {

// press_scene_intro (start_press_intro button); flash0 .. flash7 (hidden); audio_press_ambient,
// audio_press_intro.
void press_intro(engine::SceneBuilder& s);
// sound_distractions with the six sounds and button_dist_on / button_dist_off (hidden);
// reduce_volume_conf on conference_ambience.
void conference_effects(engine::SceneBuilder& s);
// reduce_volume_ambush on ambush_ambience.
void ambush_fade(engine::SceneBuilder& s);
// audio_features with audio_env1, audio_env2.
void alternating_ambience(engine::SceneBuilder& s);
// spin_rooms on culture_rooms.
void spinning_rooms(engine::SceneBuilder& s);
// rotate_cam_for_vid on studio_camera.
void drifting_camera(engine::SceneBuilder& s);
// loading_rotator_variable on loading_sign.
void loading_sign(engine::SceneBuilder& s);
// play_audio with its source, bound to the play_audisource button.
void sound_on_demand(engine::SceneBuilder& s);

}  // namespace kits
