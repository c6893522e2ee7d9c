// A process killed while it writes its settings, at random points over many runs: whatever the
// moment, the next start finds the settings of one whole write, never damaged or empty.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/runtime/log.h"
#include "platform/settings.h"

namespace {

// A payload that tells which write it came from, long enough that writing it takes a while.
std::string payload(int generation) { return std::string(256 * 1024, static_cast<char>('a' + generation % 26)); }

// The child: writes one generation after another until it is killed.
[[noreturn]] void write_until_killed(const std::filesystem::path& file) {
    engine::Log log;
    engine::Settings settings(file, log);
    for (int generation = settings.get_int("generation") + 1;; ++generation) {
        settings.set_int("generation", generation);
        settings.set_string("payload", payload(generation));
        settings.set_string_array("codes", {std::to_string(generation), "", ""});
        settings.flush();
    }
}

TEST(SlowSettingsKill, AKillDuringAWriteLeavesTheOldOrTheNewSettings) {
    const auto folder = std::filesystem::temp_directory_path() / ("rostrava-settings-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const auto file = folder / "settings.json";
    {
        engine::Log log;
        engine::Settings first(file, log);
        first.set_int("generation", 0);
        first.set_string("payload", payload(0));
        first.flush();
    }
    // Kills fall anywhere in the first few writes of a child, however long one takes here: a
    // start with its read of the file and a write are timed once.
    const auto started = std::chrono::steady_clock::now();
    {
        engine::Log log;
        engine::Settings timed(file, log);
        timed.set_string("payload", payload(0) + "x");
        timed.flush();
        timed.set_string("payload", payload(0));
        timed.flush();
    }
    const auto start_and_write =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count() / 2;
    std::mt19937 random(20261227);
    std::uniform_int_distribution<long long> kill_after_us(0, 5 * start_and_write);
    int last_generation = 0, advanced = 0;
    constexpr int runs = 150;
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) write_until_killed(file);
        std::this_thread::sleep_for(std::chrono::microseconds(kill_after_us(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        engine::Log log;
        const engine::Settings restarted(file, log);
        ASSERT_TRUE(log.errors().empty()) << log.errors()[0];
        const int generation = restarted.get_int("generation", -1);
        ASSERT_GE(generation, last_generation);
        EXPECT_EQ(restarted.get_string("payload"), payload(generation));
        if (generation > 0) {
            EXPECT_EQ(restarted.get_string_array("codes", 1)[0], std::to_string(generation));
        }
        advanced += generation > last_generation;
        last_generation = generation;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.json.damaged-1"));
    // Most runs got past whole writes, so their kills fell while a later write was under way.
    EXPECT_GT(advanced, runs / 10);
    std::filesystem::remove_all(folder);
}

}  // namespace
