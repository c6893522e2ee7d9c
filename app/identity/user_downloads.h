// What the resource downloads keep for the user in the app data folder, deleted at logout.
#pragma once

#include <filesystem>

namespace engine {
class Log;
}

namespace identity {

// Deletes every slide deck, the notes file and the questions folder with its files. Whatever is
// missing is no error; a file that cannot be deleted is logged and the rest still go.
void delete_user_downloads(const std::filesystem::path& data_folder, engine::Log& log);

// Every slide deck of the data folder, as the slide-deck listing names them.
void delete_slide_decks(const std::filesystem::path& data_folder, engine::Log& log);

}  // namespace identity
