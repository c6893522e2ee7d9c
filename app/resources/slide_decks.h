// The slide decks of the data folder: every "*.pdf" at its top level, in the order of
// list_files(). `presentation_num` is an index into this listing, so every component that
// resolves it lists the decks through here.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace resources {

std::vector<std::filesystem::path> list_slide_decks(const std::filesystem::path& data_folder);

// The index of the deck named like `deck` in that listing, if it is there.
std::optional<int> slide_deck_index(const std::filesystem::path& data_folder, const std::filesystem::path& deck);

}  // namespace resources
