/*
 * Simulates a headset whose device loads and permission answers take effect in the pump, not in
 * the call that asked for them. A load stores a pending name and a permission request queues a
 * callback; the pump applies the name first, then settles the queued requests.
 */
#include "platform/sim/vr_device.h"

#include "platform/scene.h"

namespace engine::sim {

bool SimPermissionRequester::is_granted(std::string_view p) const {
    auto it = granted.find(p);
    return it != granted.end() && it->second;
}

bool SimPermissionRequester::should_show_rationale(std::string_view p) const {
    auto it = rationale.find(p);
    return it != rationale.end() && it->second;
}

void SimPermissionRequester::request(std::vector<std::string> permissions,
                                     std::function<void(const std::vector<PermissionResult>&)> on_result) {
    requests.push_back(permissions);
    // The answers are looked up when this runs, so they can still be set after the request was
    // made.
    due_.push_back([this, permissions, on_result] {
        std::vector<PermissionResult> results;
        for (const auto& p : permissions) {
            auto it = answers.find(p);
            const bool yes = it != answers.end() && it->second;
            granted[p] = yes;
            results.push_back({p, yes});
        }
        on_result(results);
    });
}

void SimPermissionRequester::pump() {
    // Taken out first, so a request made inside a callback waits for the next pump.
    auto due = std::move(due_);
    due_.clear();
    for (auto& fn : due) fn();
}

void SimVrDevice::load_device(std::string_view name) {
    // A second load before the pump replaces the first.
    pending_ = std::string(name);
    if (frame_counter) load_requested_frame = frame_counter();
}

void SimVrDevice::enable() {
    enabled_ = true;
    if (frame_counter) enabled_frame = frame_counter();
}

void SimVrDevice::pump() {
    if (pending_) {
        loaded_ = *pending_;
        pending_.reset();
    }
    requester.pump();
}

std::shared_ptr<SimVrDevice> install_vr_device(Runtime& rt, std::string loaded) {
    auto dev = std::make_shared<SimVrDevice>(std::move(loaded));
    dev->frame_counter = [&rt] { return rt.time().frame; };
    rt.provide<VrDevice>(dev);
    SimVrDevice* raw = dev.get();
    rt.add_pump([raw] { raw->pump(); });
    return dev;
}

}  // namespace engine::sim
