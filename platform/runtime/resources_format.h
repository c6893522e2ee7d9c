// Reading the two lists that the resource file adds to the bundle format: lip-sync entries and
// animator controllers. Each reader checks every bound and throws ResourceError.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/animation.h"
#include "platform/lipsync.h"

namespace engine::resource_format {

namespace limits {
inline constexpr std::size_t entries = 4096;        // lip-sync entries, and controllers
inline constexpr std::size_t mouth_keys = 20000;
inline constexpr std::size_t parameters = 64;
inline constexpr std::size_t layers = 8;
inline constexpr std::size_t states = 512;          // states and sub-state machines of one layer
inline constexpr std::size_t transitions = 64;      // of one state or machine
inline constexpr std::size_t conditions = 16;
inline constexpr float seconds = 3600;
}  // namespace limits

struct LipSyncEntry {
    std::string path;
    std::string clip;   // the path of a clip of the same file
    std::vector<MouthKey> mouth;
};

LipSyncEntry lipsync_entry(const nlohmann::json& j);
// The controller's own consistency (check_controller) is checked too.
AnimatorController controller(const nlohmann::json& j, std::string& path);

}  // namespace engine::resource_format
