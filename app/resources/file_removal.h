// Removing a file or a folder the application wrote, where a missing one is no error.
#pragma once

#include <filesystem>

#include "platform/runtime/log.h"

namespace resources {

// Removes `path` with everything under it. True when something was removed; a failure is logged
// as "Cannot delete PATH: REASON".
bool remove_logged(const std::filesystem::path& path, engine::Log& log);

}  // namespace resources
