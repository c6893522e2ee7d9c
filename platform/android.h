// Android services: runtime permissions, the storage paths and the device browser.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

namespace permissions {
inline constexpr const char* record_audio = "android.permission.RECORD_AUDIO";
inline constexpr const char* read_external_storage = "android.permission.READ_EXTERNAL_STORAGE";
}  // namespace permissions

class Android {
public:
    virtual ~Android() = default;
    // True on the device and in the desktop development editor.
    virtual bool running_on_android() const = 0;
    virtual bool permission_granted(std::string_view permission) const = 0;
    // The answer is not reported.
    virtual void request_permission(std::string_view permission) = 0;
    // Relative paths are resolved against this folder (the file-system root on a device).
    virtual std::filesystem::path working_directory() const = 0;
    virtual void open_url(std::string_view url) = 0;
};

}  // namespace engine
