/*
 * Builds the path of the notes file under the working directory.
 */
#include "platform/files.h"

namespace engine {

std::optional<std::filesystem::path> external_notes_file(const std::string& storage_location,
                                                         const std::filesystem::path& working_directory) {
    const std::filesystem::path folder = storage_location;
    // An empty path counts as relative, so it needs its own test.
    if (folder.empty() || !folder.is_relative()) return std::nullopt;
    return working_directory / folder / "notes.txt";
}

}  // namespace engine
