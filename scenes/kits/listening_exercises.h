// The listening exercises of the two listening base rooms, which their course variants run.
#pragma once

#include "platform/scene.h"

namespace kits {

// listening_exercise1 or listening_exercise2; canvas_intro (hidden until the environment is
// there) / next_sentence; the quiz panel with 9 or 6 spheres.
void listening_exercise1(engine::SceneBuilder& s);
void listening_exercise2(engine::SceneBuilder& s);

}  // namespace kits
