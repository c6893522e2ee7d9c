/*
 * Lists the .pdf files of a data folder and finds a deck's zero-based place in that list by file
 * name alone, ignoring its folder; a deck not listed gives nullopt.
 */
#include "platform/files.h"

#include <algorithm>

namespace engine {

std::vector<std::filesystem::path> list_slide_decks(const std::filesystem::path& data_folder) {
    return list_files(data_folder, ".pdf");
}

std::optional<int> slide_deck_index(const std::filesystem::path& data_folder, const std::filesystem::path& deck) {
    const auto decks = list_slide_decks(data_folder);
    const auto it = std::find_if(decks.begin(), decks.end(), [&](const auto& d) { return d.filename() == deck.filename(); });
    if (it == decks.end()) return std::nullopt;
    return static_cast<int>(it - decks.begin());
}

}  // namespace engine
