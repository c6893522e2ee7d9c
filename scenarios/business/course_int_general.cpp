/*
 * Shows three objects when the `user_email` setting exists, and otherwise returns without touching
 * any of them.
 */
#include "scenarios/business/course_int_general.h"

#include "course/lesson/references.h"
#include "platform/settings.h"

namespace business {

void course_int_general::begin() {
    if (!settings().has("user_email")) return;
    for (const auto* offered : {&btn_voice_record, &btn_eye_contact_start, &custom_q_panel}) lesson::set_shown(*offered, true);
}

}  // namespace business
