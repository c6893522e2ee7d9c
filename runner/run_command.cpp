#include "runner/run_command.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "platform/config.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "runner/real_hosts.h"
#include "drive/driver.h"
#include "host/host.h"
#include "drive/script.h"

namespace runner {
namespace {

// Why the run cannot start.
struct StartError {
    std::string message;
};

const char* start_scene(Build build) { return build == Build::standalone ? "main_room_1" : "intro_scene"; }

std::shared_ptr<const engine::Config> load_config(const std::string& file) {
    if (file.empty()) return nullptr;
    try {
        return std::make_shared<engine::Config>(engine::Config::from_file(file));
    } catch (const engine::ConfigError& e) {
        throw StartError{file + ": " + e.what()};
    }
}

std::string read_all(std::istream& in) {
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string script_name(const RunOptions& o) { return o.script_file.empty() ? "<stdin>" : o.script_file; }

std::string script_text(const RunOptions& o, Console& console) {
    if (o.script_file.empty()) return read_all(console.in);
    std::ifstream in(o.script_file, std::ios::binary);
    if (!in) throw StartError{"cannot read the script " + o.script_file};
    return read_all(in);
}

const char* level_name(engine::LogLevel level) {
    switch (level) {
    case engine::LogLevel::info: return "info";
    case engine::LogLevel::warning: return "warning";
    case engine::LogLevel::error: return "error";
    }
    return "";
}

// Log lines written while the runtime was made are printed too, then every later one.
void echo_log(engine::Log& log, bool verbose, std::ostream& err) {
    const auto print = [verbose, &err](const engine::LogEntry& e) {
        if (verbose || e.level != engine::LogLevel::info)
            err << "[" << level_name(e.level) << "] " << engine::printable(e.text) << "\n";
    };
    for (const auto& e : log.entries()) print(e);
    log.set_echo(print);
}

void store_settings(const RunOptions& o, engine::Settings& settings) {
    for (const auto& [key, value] : o.string_settings) settings.set_string(key, value);
    for (const auto& [key, value] : o.int_settings) settings.set_int(key, value);
}

// Failures name the script file, or <stdin>.
struct Script {
    std::vector<drive::ScriptCommand> commands;
    std::string source;
};

int run_script(drive::Driver& driver, const Script& script, Console& console) {
    drive::ScriptRunner runner(driver, console.out);
    try {
        runner.run(script.commands);
    } catch (const drive::ScriptFailure& f) {
        console.err << script.source << " " << f.what() << "\n";
        return 1;
    }
    // What the last command stored must reach the data folder even if no frame followed it.
    driver.settings().flush();
    const std::size_t n = script.commands.size();
    const std::string commands = std::to_string(n) + (n == 1 ? " command" : " commands");
    if (driver.settings().write_failed()) {
        console.err << script.source << ": " << commands << " ran, but the settings could not be written to the data folder\n";
        return 1;
    }
    console.err << script.source << ": " << commands << " ran to the end\n";
    return 0;
}

int run_interactive(drive::Driver& driver, Console& console) {
    console.out << "Scene " << driver.active_scene() << ". One command a line, end with Ctrl-D:\n"
                << drive::script_usage();
    drive::ScriptRunner runner(driver, console.out);
    std::string line;
    for (int number = 1; console.out << "> " << std::flush, std::getline(console.in, line); ++number) {
        try {
            if (auto command = drive::parse_line(line, number)) runner.run(*command);
        } catch (const drive::ScriptFailure& f) {
            console.err << f.what() << "\n";
        }
    }
    console.out << "\n";
    return 0;
}

}  // namespace

int run_application(const RunOptions& o, Console& console, const engine::SceneRegistry& registry) {
    std::optional<host::Host> h;
    std::optional<Script> script;
    try {
        if (!registry.contains(start_scene(o.build)))
            throw StartError{std::string("the start scene ") + start_scene(o.build) + " is not registered"};
        auto config = load_config(o.config_file);
        // The whole script is read and checked before the device starts, so a bad line far down
        // leaves no half-run script behind.
        if (!o.script_file.empty() || !console.in_is_terminal)
            script = Script{drive::parse_script(script_text(o, console)), script_name(o)};
        // A configuration that names hosts sends requests there, and their replies take real
        // time; the built-in defaults name none, and requests then go to the simulated server.
        const bool real_hosts = config != nullptr && names_hosts(*config);
        // A real room service keeps the members' clocks together only at the wall clock's pace.
        const bool real_rooms = config != nullptr && !config->room_service_url.empty();
        h.emplace(host::Options{.data_folder = o.data_folder,
                                .registry = &registry,
                                .seed = o.seed,
                                .vr_device = o.device,
                                .config = std::move(config),
                                .web = real_hosts ? host::Web::curl : host::Web::simulated,
                                .pacing = real_hosts || real_rooms ? host::Pacing::wall_clock : host::Pacing::computed,
                                .content_folder = o.content_folder});
    } catch (const StartError& e) {
        console.err << "rostrava: " << e.message << "\n";
        return 2;
    } catch (const host::StartError& e) {
        console.err << "rostrava: " << e.what() << "\n";
        return 2;
    } catch (const drive::ScriptFailure& f) {
        console.err << script_name(o) << " " << f.what() << "\n";
        return 1;
    }
    drive::Driver driver(*h);
    echo_log(driver.log(), o.verbose, console.err);
    store_settings(o, driver.settings());
    // The script starts once the start scene has begun, as a user first sees it.
    driver.load(start_scene(o.build));
    driver.run_frames(1);
    const int status = script ? run_script(driver, *script, console) : run_interactive(driver, console);
    driver.settings().flush();
    return status;
}

}  // namespace runner
