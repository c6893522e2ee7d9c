// The impromptu-speaking lessons and the objects they show.
#pragma once

#include "platform/scene.h"

namespace kits {

// course_impromptu (or, in the networking room, course_impromptu_n with ambient_sound hidden);
// slide_holder, a renderer showing the intro picture or the topic; timer, a 3D text; slides_left
// / slide_count, the topics left; canvas_intro / begin_impromptu; reset_time_start beside the
// slide; canvas_finish / begin_impromptu, another run (hidden). The timer and the topics left are hidden until a run begins.
void impromptu_lesson(engine::SceneBuilder& s);
void networking_impromptu_lesson(engine::SceneBuilder& s);

}  // namespace kits
