/*
 * Removes two fixed entries under the data folder, one after the other, through the shared helper
 * that logs failures.
 */
#include "app/identity/user_downloads.h"

#include "app/resources/download_questions.h"
#include "platform/files.h"
#include "platform/scene.h"

namespace identity {

using engine::remove_logged;

void delete_user_downloads(const std::filesystem::path& data_folder, engine::Log& log) {
    remove_logged(data_folder / engine::notes_file_name, log);
    remove_logged(data_folder / resources::questions_folder_name, log);
}

}  // namespace identity
