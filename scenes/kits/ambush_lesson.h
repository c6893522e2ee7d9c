// The reporters' ambush.
#pragma once

#include "platform/scene.h"

namespace kits {

// course_crisis_ambush; canvas_exit (hidden), the closing panel. The lift, the reporters and the
// fade sphere come with the ambush environment.
void ambush_lesson(engine::SceneBuilder& s);

}  // namespace kits
