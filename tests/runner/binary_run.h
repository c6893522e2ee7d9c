// Runs the built `rostrava` executable as a separate process.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace runner_test {

struct BinaryOutcome {
    int status;
    std::string out, err;
};

inline std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs `executable` with `args` (shell words) in the working folder `cwd` (empty: this one),
// feeding `input` on standard input.
inline BinaryOutcome run_binary(const std::filesystem::path& executable, const std::string& args,
                                const std::string& input = "", const std::filesystem::path& cwd = {}) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("rostrava-bin-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    std::ofstream(dir / "in") << input;
    const std::string go_to = cwd.empty() ? "" : "cd '" + cwd.string() + "' && ";
    const std::string command = go_to + "'" + executable.string() + "' " + args + " <'" + (dir / "in").string() +
                                "' >'" + (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    const int raw = std::system(command.c_str());
    BinaryOutcome r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file(dir / "out"), read_file(dir / "err")};
    fs::remove_all(dir);
    return r;
}

// The built `rostrava` executable.
inline BinaryOutcome rostrava(const std::string& args, const std::string& input = "") {
    return run_binary(ROSTRAVA_RUNNER, args, input);
}

}  // namespace runner_test
