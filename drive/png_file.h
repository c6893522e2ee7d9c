// Writes an RGBA picture as a PNG file, so a rendered page can be looked at outside the run.
#pragma once

#include <filesystem>
#include <string>

#include "platform/ui.h"

namespace drive {

// The error text, empty when the file was written. The file appears whole or not at all.
std::string write_png(const engine::Texture& picture, const std::filesystem::path& file);

}  // namespace drive
