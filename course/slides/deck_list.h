// The slide decks as the picker and the slide screens name them: full paths in the order of the
// one slide-deck listing, written with forward slashes only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace course {

std::vector<std::string> deck_list(const std::filesystem::path& data_folder);

// Every "//" becomes "/", then every pair of backslashes, then every single backslash.
std::string normalise_separators(std::string path);

// Entry `index` of `list`, normalised; nullopt when the index lies outside it.
std::optional<std::string> deck_at(const std::vector<std::string>& list, int index);

}  // namespace course
