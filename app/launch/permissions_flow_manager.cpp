/*
 * Checking and requesting both fetch a requester from the VR device, report through `statusText`
 * and test the first permission name alone. A request passes all the names, and its answer arrives
 * through a callback that stores the results and shows them as text. Once a requester was found,
 * the page is hidden and marked as done in the settings, and that mark keeps it hidden at later
 * starts.
 */
#include "app/launch/permissions_flow_manager.h"

#include "platform/settings.h"

namespace app {
namespace {

const char* verdict(bool granted) { return granted ? "Granted" : "Denied"; }

}  // namespace

void PermissionsFlowManager::begin() {
    if (settings().get_int("permissions_set") == 1) permission_canvas->set_active(false);
}

engine::PermissionRequester* PermissionsFlowManager::requester_or_report() {
    auto* requester = service<engine::VrDevice>().permission_requester();
    if (!requester) statusText->set_text("Permission requester cannot be initialized.");
    return requester;
}

void PermissionsFlowManager::CheckPermission() {
    statusText->set_text("Checking permission....");
    auto* requester = requester_or_report();
    if (!requester) return;
    // `front()` needs a non-empty list; as declared, it starts with the external-storage name.
    const std::string& first = statics(runtime()).permissionNames.front();
    statusText->set_text(first + ": " + verdict(requester->is_granted(first)));
}

void PermissionsFlowManager::RequestPermissions() {
    statusText->set_text("Requesting permission....");
    auto* requester = requester_or_report();
    if (!requester) return;   // the page stays and nothing is stored
    log().info("Permissions.RequestPermisions: Check if permission has been granted");
    const auto& names = statics(runtime()).permissionNames;
    if (requester->is_granted(names.front())) {
        statusText->set_text("ExternalStorage permission already granted!");
    } else {
        log().info("Permissions.RequestPermisions: Permission has not been previously granted");
        if (requester->should_show_rationale(names.front())) {
            statusText->set_text("This game needs to access external storage.  Please grant permission when prompted.");
            // The text stays red until `on_request_result` turns it cyan.
            statusText->color = engine::Color::red();
        }
        // The callback holds a reference to the page and looks it up when the answer comes; if the
        // page is gone by then, the result is dropped.
        engine::Ref<PermissionsFlowManager> self(*this);
        requester->request(names, [self](const std::vector<engine::PermissionResult>& results) {
            if (auto* page = self.get()) page->runtime().guard([&] { page->on_request_result(results); });
        });
    }
    // The page is done with once asked, whatever the user answers.
    permission_canvas->set_active(false);
    settings().set_int("permissions_set", 1);
}

void PermissionsFlowManager::on_request_result(const std::vector<engine::PermissionResult>& results) {
    statusText->color = engine::Color::cyan();
    statics(runtime()).permissionList = results;
    std::string status;
    // Builds one line per permission: a refused one gives its name followed by ": Denied".
    for (const auto& r : results) status += r.name + ": " + verdict(r.granted) + "\n";
    statusText->set_text(status);
}

}  // namespace app
