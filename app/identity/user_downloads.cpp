#include "app/identity/user_downloads.h"

#include <system_error>

#include "app/resources/slide_decks.h"
#include "platform/scene.h"

namespace identity {
namespace {

void remove_logged(const std::filesystem::path& path, engine::Log& log) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    if (ec) log.error("Cannot delete " + path.string() + ": " + ec.message());
}

}  // namespace

void delete_slide_decks(const std::filesystem::path& data_folder, engine::Log& log) {
    for (const auto& deck : resources::list_slide_decks(data_folder)) remove_logged(deck, log);
}

void delete_user_downloads(const std::filesystem::path& data_folder, engine::Log& log) {
    delete_slide_decks(data_folder, log);
    remove_logged(data_folder / "downloaded_notes.txt", log);
    remove_logged(data_folder / "questions", log);
}

}  // namespace identity
