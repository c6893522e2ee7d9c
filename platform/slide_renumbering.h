// Brings every slide deck of the data folder into the downloaded_slides1.pdf .. N.pdf scheme, in
// the order of the deck listing, so that downloaded and imported decks number as one sequence
// and keep their positions in the listing.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Log;

std::string downloaded_slides_name(int number);

// downloaded_slides + `number` + ".pdf", or the first higher number whose name is free.
std::string next_free_deck_name(const std::filesystem::path& data_folder, int number);

// Renames without ever overwriting a deck: decks that must move go first to free names that still
// end in ".pdf" (so an interrupted run leaves every deck listed), then to their numbers.
void renumber_slide_decks(const std::filesystem::path& data_folder, Log& log);

}  // namespace engine
