// The media course's down-the-line interview.
#pragma once

#include "platform/scene.h"

namespace kits {

// course_media_down_line; scene_intro / speed1_intro; speed_intro1 / scroll_speed_1, speed_intro2 /
// scroll_speed_2, speed_intro3 / scroll_speed_3; end_scene_canvas. All but the intro are hidden;
// the studio camera and the teleprompter come with the course bundle's studio.
void down_line_lesson(engine::SceneBuilder& s);

}  // namespace kits
