// The `rostrava` command line: its subcommands and their options.
#pragma once

#include "platform/scene.h"
#include "runner/console.h"

namespace runner {

// Returns the process exit status.
int run_cli(int argc, const char* const* argv, Console& console, const engine::SceneRegistry& registry);

}  // namespace runner
