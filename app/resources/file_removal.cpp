/*
 * Deletes a path through the non-throwing remove_all, whose count of zero for a missing path gives
 * false without a log entry.
 */
#include "app/resources/file_removal.h"

#include <system_error>

namespace resources {

bool remove_logged(const std::filesystem::path& path, engine::Log& log) {
    std::error_code ec;
    const auto removed = std::filesystem::remove_all(path, ec);
    if (ec) {
        log.error("Cannot delete " + path.string() + ": " + ec.message());
        return false;
    }
    return removed > 0;
}

}  // namespace resources
