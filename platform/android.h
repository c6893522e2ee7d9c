// Android services: runtime permissions, the storage paths, the device browser, the document
// another application opened this one with, and whether the network can be reached.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

namespace permissions {
inline constexpr const char* record_audio = "android.permission.RECORD_AUDIO";
inline constexpr const char* read_external_storage = "android.permission.READ_EXTERNAL_STORAGE";
}  // namespace permissions

// Content reached through the content resolver, read by position.
class ContentStream {
public:
    virtual ~ContentStream() = default;
    // The content's length in bytes; nullopt when it cannot be told.
    virtual std::optional<std::uint64_t> size() = 0;
    // Copies up to into.size() bytes from `position` on; returns how many. 0 means no progress:
    // the end was reached or the transfer stalled.
    virtual std::size_t read_at(std::uint64_t position, std::span<std::uint8_t> into) = 0;
};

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
    // The data address of the intent that launched the application; nullopt when there is no
    // intent or it carries no data. It stays the same while the application runs.
    virtual std::optional<std::string> launch_intent_data() const = 0;
    // Opens the content behind `address` through the content resolver; null when it cannot.
    virtual std::unique_ptr<ContentStream> open_content(std::string_view address) = 0;
    // Whether the device has a network that can reach the internet now; cheap enough to read
    // every frame.
    virtual bool internet_reachable() const = 0;
};

}  // namespace engine
