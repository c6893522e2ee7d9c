// The custom-question folder read as audio clips: every file of the folder in the one listing
// order, each decoded by its path as MPEG audio whatever its name, one a frame. A file that does
// not decode is logged and skipped. Used by every aid and lesson that asks the user's own
// recorded questions.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/audio.h"
#include "platform/scene.h"

namespace aids {

// A recorded question longer than this is refused, so that memory stays bounded.
inline constexpr double max_question_seconds = 5 * 60;

// The folder `questions` of the app data folder.
std::filesystem::path question_folder(const engine::Runtime& rt);

// Decodes `files` in order, one a frame, calling `loaded` with each clip that decodes, until
// `limit` clips have loaded (0: no limit); files after that are never read. Run it as a routine
// of the component that owns what `loaded` touches.
engine::Routine load_question_clips(std::vector<std::filesystem::path> files, engine::Log& log, std::size_t limit,
                                    std::function<void(engine::ClipPtr)> loaded);

}  // namespace aids
