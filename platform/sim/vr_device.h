// A simulated VR device with a scriptable permission requester.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "platform/vr_input.h"

namespace engine {
class Runtime;
}

namespace engine::sim {

class SimPermissionRequester : public PermissionRequester {
public:
    std::map<std::string, bool, std::less<>> granted;
    std::map<std::string, bool, std::less<>> rationale;
    // What the user answers to the next request (per permission); unanswered ones are denied.
    std::map<std::string, bool, std::less<>> answers;
    std::vector<std::vector<std::string>> requests;  // every request made

    bool is_granted(std::string_view p) const override;
    bool should_show_rationale(std::string_view p) const override;
    void request(std::vector<std::string> permissions,
                 std::function<void(const std::vector<PermissionResult>&)> on_result) override;
    void pump();

private:
    std::deque<std::function<void()>> due_;
};

class SimVrDevice : public VrDevice {
public:
    explicit SimVrDevice(std::string loaded = "") : loaded_(std::move(loaded)) {}

    std::string loaded_device_name() const override { return loaded_; }
    void load_device(std::string_view name) override;
    void enable() override;
    bool enabled() const override { return enabled_; }
    void set_eye_texture_scale(float s) override { eye_scale_ = s; }
    float eye_texture_scale() const override { return eye_scale_; }
    PermissionRequester* permission_requester() override { return requester_available ? &requester : nullptr; }

    // Called once a frame: a requested device load takes effect here.
    void pump();
    // Frame numbers (as given by the frame counter) of the last load request and enable call.
    std::optional<std::uint64_t> load_requested_frame, enabled_frame;
    std::function<std::uint64_t()> frame_counter;

    bool requester_available = true;
    SimPermissionRequester requester;

private:
    std::string loaded_;
    std::optional<std::string> pending_;
    bool enabled_ = false;
    float eye_scale_ = 1.0f;
};

// Makes a simulated device and hooks it into the runtime's pump.
std::shared_ptr<SimVrDevice> install_vr_device(Runtime& rt, std::string loaded = "");

}  // namespace engine::sim
