#include <unistd.h>

#include <iostream>

#include "runner/cli.h"
#include "scenes/registry.h"

int main(int argc, char** argv) {
    runner::Console console{std::cin, isatty(STDIN_FILENO) == 1, std::cout, std::cerr};
    return runner::run_cli(argc, argv, console, scenes::registry());
}
