// What the resource downloads keep for the user in the app data folder besides the slide decks,
// deleted at logout.
#pragma once

#include <filesystem>

namespace engine {
class Log;
}

namespace identity {

// Deletes the notes file and the questions folder with its files. Whatever is missing is no
// error; a file that cannot be deleted is logged and the rest still go.
void delete_user_downloads(const std::filesystem::path& data_folder, engine::Log& log);

}  // namespace identity
