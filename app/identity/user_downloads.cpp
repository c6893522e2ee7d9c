#include "app/identity/user_downloads.h"

#include "app/resources/download_notes.h"
#include "app/resources/download_questions.h"
#include "app/resources/file_removal.h"
#include "platform/scene.h"

namespace identity {

using resources::remove_logged;

void delete_user_downloads(const std::filesystem::path& data_folder, engine::Log& log) {
    remove_logged(data_folder / resources::notes_file_name, log);
    remove_logged(data_folder / resources::questions_folder_name, log);
}

}  // namespace identity
