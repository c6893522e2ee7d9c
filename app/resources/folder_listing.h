// Folder listings that serve as indexes (slide decks, custom questions) have one defined order:
// by file name, with runs of digits compared by value, so "custom_q10.mp3" follows
// "custom_q9.mp3" and files added under higher numbers keep the earlier files' positions.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace resources {

// The regular files at the top level of `folder` (only those ending in `extension` when given).
// A missing folder lists nothing.
std::vector<std::filesystem::path> list_files(const std::filesystem::path& folder, std::string_view extension = {});

}  // namespace resources
