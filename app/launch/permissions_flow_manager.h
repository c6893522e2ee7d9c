// The storage-permission page: asks the VR platform for external storage and the microphone and
// shows the answer.
#pragma once

#include <string>
#include <vector>

#include "platform/android.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/vr_input.h"

namespace app {

// What the page keeps as statics, once per runtime.
struct PermissionsFlowStatics {
    std::vector<std::string> permissionNames{engine::permissions::read_external_storage,
                                             engine::permissions::record_audio};
    std::vector<engine::PermissionResult> permissionList;   // the last request's results
};

class PermissionsFlowManager : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Object> permission_canvas;
    engine::Ref<engine::Text> statusText;

    static PermissionsFlowStatics& statics(engine::Runtime& rt) {
        return engine::PerRuntime<PermissionsFlowStatics>::of(rt);
    }

    void begin() override;
    void RequestPermissions();
    void CheckPermission();

private:
    // Null, with the status saying so, when the VR platform offers no requester.
    engine::PermissionRequester* requester_or_report();
    void on_request_result(const std::vector<engine::PermissionResult>& results);
};

}  // namespace app
