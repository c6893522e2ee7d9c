/*
 * Places a named file in a storage folder under the working directory; an empty or absolute folder
 * gives an empty path, which callers must check for.
 */
#include "platform/files.h"

namespace engine {

std::filesystem::path external_storage_file(const std::filesystem::path& working_directory,
                                            const std::filesystem::path& internal_storage_location,
                                            std::string_view name) {
    if (internal_storage_location.empty() || !internal_storage_location.is_relative()) return {};
    return working_directory / internal_storage_location / name;
}

}  // namespace engine
