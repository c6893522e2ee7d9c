// The eye contact with the partners of the networking conversations.
#pragma once

#include "platform/scene.h"
#include "scenarios/business/networking_lesson.h"

namespace kits {

// Each partner the lesson talks to gets its own eye_contact, timed from the appearance of the
// partner's group and scored on `plane` (Text_eye_stats_score and Text_eye_stats, placed here),
// and an eye_contact_with_cam on each eye ("Bip01/Bip01 Head/eye_left", "eye_right"). The gaze box
// "eye_contact_box" goes under `cube`. Only the partner of the conversation under way takes part,
// so that the plane shows that partner's score.
void partner_eye_contact(engine::SceneBuilder& s, business::networking_lesson& lesson, engine::Object& cube,
                         engine::Object& plane);

}  // namespace kits
