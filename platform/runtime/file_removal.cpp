/*
 * Deletes a file or a whole folder tree, logging failure instead of throwing.
 */
#include "platform/files.h"

#include <system_error>

#include "platform/runtime/log.h"

namespace engine {

bool remove_logged(const std::filesystem::path& path, Log& log) {
    std::error_code ec;
    const auto removed = std::filesystem::remove_all(path, ec);
    // Checked before the count, which is the largest value on error. A missing path is no error:
    // it returns false unlogged.
    if (ec) {
        log.error("Cannot delete " + path.string() + ": " + ec.message());
        return false;
    }
    return removed > 0;
}

}  // namespace engine
