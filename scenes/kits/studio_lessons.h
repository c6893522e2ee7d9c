// The television and radio studio interviews.
#pragma once

#include "platform/scene.h"

namespace kits {

// course_media_qtv: scene_intro / next_q, and the question panel; the presenter, cameras and
// tickers come with the studio environment.
void qtv_lesson(engine::SceneBuilder& s);

// course_media_radio: scene_intro / next_q, and the question panel; the interviewer comes with the
// studio environment.
void radio_lesson(engine::SceneBuilder& s);

}  // namespace kits
