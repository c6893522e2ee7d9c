// The VR display: the loaded device, VR mode, eye-texture resolution and the VR platform's
// permission requester. The camera rig's objects (cameras, gaze pointer, reticle) are scene
// objects with fixed names, below.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace rig_names {
inline constexpr const char* rig = "CameraRig";
inline constexpr const char* centre_eye_camera = "CenterEyeCamera";
inline constexpr const char* main_camera = "MainCamera";
inline constexpr const char* gaze_pointer = "GazePointer";
inline constexpr const char* reticle = "HeadPointerReticle";
}  // namespace rig_names

struct PermissionResult {
    std::string name;
    bool granted = false;
};

class PermissionRequester {
public:
    virtual ~PermissionRequester() = default;
    virtual bool is_granted(std::string_view permission) const = 0;
    virtual bool should_show_rationale(std::string_view permission) const = 0;
    // The callback runs on a later frame with one result per permission, in order.
    virtual void request(std::vector<std::string> permissions,
                         std::function<void(const std::vector<PermissionResult>&)> on_result) = 0;
};

class VrDevice {
public:
    virtual ~VrDevice() = default;
    // "daydream", "cardboard", or another name (empty when none is loaded).
    virtual std::string loaded_device_name() const = 0;
    // Takes effect on a later frame.
    virtual void load_device(std::string_view name) = 0;
    virtual void enable() = 0;
    virtual bool enabled() const = 0;
    virtual void set_eye_texture_scale(float scale) = 0;
    virtual float eye_texture_scale() const = 0;
    // Null when the VR platform offers none.
    virtual PermissionRequester* permission_requester() = 0;
};

}  // namespace engine
