// The media course's guided tour.
#pragma once

#include "platform/scene.h"

namespace kits {

// course_media_tour; intro_panel / start_scene; skip_scene, which cuts the voice-over short;
// sphere_fade, the clear fade sphere (hidden); audio_guide_source, the guide's voice.
void media_tour_lesson(engine::SceneBuilder& s);

}  // namespace kits
