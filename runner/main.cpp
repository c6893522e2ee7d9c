/*
 * Connects the command line to the process's standard streams, their terminal state and the scene
 * registry.
 */
#include <unistd.h>

#include <iostream>

#include "runner/cli.h"
#include "scenes/registry.h"

int main(int argc, char** argv) {
    runner::Console console{std::cin, isatty(STDIN_FILENO) == 1, std::cout, std::cerr, isatty(STDERR_FILENO) == 1};
    return runner::run_cli(argc, argv, console, scenes::registry());
}
