#include "app/identity/user_downloads.h"

#include <system_error>

#include "app/resources/download_notes.h"
#include "app/resources/download_questions.h"
#include "platform/scene.h"

namespace identity {
namespace {

void remove_logged(const std::filesystem::path& path, engine::Log& log) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    if (ec) log.error("Cannot delete " + path.string() + ": " + ec.message());
}

}  // namespace

void delete_user_downloads(const std::filesystem::path& data_folder, engine::Log& log) {
    remove_logged(data_folder / resources::notes_file_name, log);
    remove_logged(data_folder / resources::questions_folder_name, log);
}

}  // namespace identity
