// `rostrava run`: the application from launch on the simulated device, driven by a script,
// standard input or an interactive prompt.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene.h"
#include "runner/console.h"

namespace runner {

enum class Build { phone, standalone };

struct RunOptions {
    Build build = Build::phone;
    std::string device;                 // the VR device loaded at start; empty for none
    std::string data_folder;            // empty: a fresh install, removed afterwards
    std::string config_file;            // empty: the built-in defaults
    std::string content_folder;         // empty: the content installed beside the executable
    std::string script_file;            // empty: standard input
    std::vector<std::pair<std::string, std::string>> string_settings;
    std::vector<std::pair<std::string, int>> int_settings;
    bool verbose = false;               // info log lines too, not only warnings and errors
    std::uint32_t seed = 1;             // of the random numbers (audiences, effects)
};

// Exit status: 0 when the script ran to its end, 1 when a line of it failed, 2 when the run
// could not start.
int run_application(const RunOptions& options, Console& console, const engine::SceneRegistry& registry);

}  // namespace runner
