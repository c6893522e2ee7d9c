// The interviewer eye-contact exercise of the interview room: the gaze target, its start and end
// buttons, and the result plane with the score.
#pragma once

#include "platform/scene.h"

namespace kits {

void interview_eye_contact(engine::SceneBuilder& s);

}  // namespace kits
