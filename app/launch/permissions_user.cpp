/*
 * Requests the microphone at begin unless it is already granted or a stored flag says the question
 * was put before.
 */
#include "app/launch/permissions_user.h"

#include "platform/android.h"
#include "platform/settings.h"

namespace app {

void permissions_user::begin() {
    auto& android = service<engine::Android>();
    if (android.permission_granted(engine::permissions::record_audio)) return;
    if (settings().get_int("permission_microphone_asked") == 1) return;
    android.request_permission(engine::permissions::record_audio);
    // Stored without waiting for the answer, so a refusal counts as asked too.
    settings().set_int("permission_microphone_asked", 1);
}

}  // namespace app
