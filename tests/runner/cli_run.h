// The `rostrava` command line run in this process on string streams, and a temporary folder for
// the files a test gives it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "runner/cli.h"

namespace runner_test {

struct CliOutcome {
    int status;
    std::string out, err;
};

// `args` without the program name; `input` is standard input.
inline CliOutcome run_cli(const engine::SceneRegistry& registry, std::vector<std::string> args, const std::string& input = "",
                          bool in_is_terminal = false, bool err_is_terminal = false) {
    args.insert(args.begin(), "rostrava");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::istringstream in(input);
    std::ostringstream out, err;
    runner::Console console{in, in_is_terminal, out, err, err_is_terminal};
    const int status = runner::run_cli(static_cast<int>(argv.size()), argv.data(), console, registry);
    return {status, out.str(), err.str()};
}

// A fresh folder for each test, removed after it.
class FolderTest : public ::testing::Test {
protected:
    std::filesystem::path folder;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("rostrava-test-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path write(const std::string& name, const std::string& bytes) {
        const auto p = folder / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
};

}  // namespace runner_test
