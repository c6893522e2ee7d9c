#include "app/launch/create_internal_folders.h"

#include <filesystem>
#include <system_error>

#include "platform/android.h"
#include "platform/settings.h"

namespace app {
namespace {

// Where devices mount external storage, relative to the file-system root, in the order tried.
constexpr const char* storage_root_candidates[] = {"mnt/sdcard", "sdcard", "storage/sdcard0", "storage/sdcard1"};

}  // namespace

std::string create_internal_folders::find_storage_root() const {
    const auto& android = service<engine::Android>();
    if (!android.running_on_android()) return "";
    for (const char* candidate : storage_root_candidates) {
        std::error_code ec;
        if (std::filesystem::is_directory(android.working_directory() / candidate, ec)) return candidate;
    }
    return "";
}

void create_internal_folders::begin() {
    internal_storage_loc = find_storage_root();
    if (internal_storage_loc.empty()) return;
    const std::string folder = internal_storage_loc + "/Rostrava";
    std::error_code ec;
    std::filesystem::create_directories(service<engine::Android>().working_directory() / folder, ec);
    if (ec) {
        // Readers treat a missing setting as no folder, which is the truth here.
        log().error("Could not create the folder \"" + folder + "\": " + ec.message());
        return;
    }
    settings().set_string("internal_storage_location", folder);
}

}  // namespace app
