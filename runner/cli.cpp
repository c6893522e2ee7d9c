/*
 * Turns the command line into one of three actions: listing the registered scenes, running a
 * speech, or running the application. The parser writes typed values straight into option structs
 * that run_cli holds, and the subcommand that was given then decides which struct is used. For
 * `run`, the values that need converting go through a second pass, which can still refuse them. A
 * bad command line ends with status 2, whether the parser or that second pass refuses it.
 */
#include "runner/cli.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <optional>
#include <ostream>

#include "runner/run_command.h"
#include "runner/speak_command.h"

namespace runner {
namespace {

// Splits at the first '=', so "a=b=c" gives "a" and "b=c". "a=" gives an empty value, while "=b"
// is refused because a key may not be empty.
std::optional<std::pair<std::string, std::string>> key_value(const std::string& arg) {
    const auto eq = arg.find('=');
    if (eq == std::string::npos || eq == 0) return std::nullopt;
    return std::pair{arg.substr(0, eq), arg.substr(eq + 1)};
}

// The number must take up the whole text: "-5" gives -5, but "12x", "+5", " 5", an empty text and
// a value too large for int all give nullopt.
std::optional<int> whole_number(const std::string& text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Options of `run` as typed, turned into RunOptions once they have all been read.
struct RunArgs {
    std::string build = "phone";
    std::string device = "none";
    std::vector<std::string> settings, int_settings;
    RunOptions options;
};

// The options keep references into `a`, so it must outlive the parse. The defaults shown in the
// help are read from `a` here, so they must be set before this call.
void add_run(CLI::App& app, RunArgs& a) {
    auto* run = app.add_subcommand("run", "Run the application from launch on a simulated headset, driven by a "
                                          "script, standard input, or a prompt when standard input is a terminal");
    run->add_option("--build", a.build, "phone starts at intro_scene, standalone at main_room_1")
        ->capture_default_str()
        ->check(CLI::IsMember({"phone", "standalone"}));
    run->add_option("--device", a.device, "The VR device loaded at start")
        ->capture_default_str()
        ->check(CLI::IsMember({"cardboard", "daydream", "none"}));
    run->add_option("--content", a.options.content_folder, "The application's content (default: installed beside the executable)")
        ->type_name("DIR");
    run->add_option("--data", a.options.data_folder,
                    "Keep the device's data in DIR, so a later run is a returning user (default: a fresh install)")
        ->type_name("DIR");
    run->add_option("--config", a.options.config_file, "Build settings from a JSON file; web requests then go to the hosts it names")->type_name("FILE");
    run->add_option("--script", a.options.script_file, "Commands to run, one a line (default: standard input)")->type_name("FILE");
    run->add_option("--setting", a.settings, "Store a text setting before launch (repeatable)")->type_name("KEY=VALUE");
    run->add_option("--setting-int", a.int_settings, "Store a whole-number setting before launch (repeatable)")
        ->type_name("KEY=N");
    run->add_flag("--verbose,-v", a.options.verbose, "Print info log lines too (warnings and errors always)");
    run->add_option("--seed", a.options.seed, "Seed of the random numbers, so that a run can be repeated")
        ->capture_default_str()
        ->type_name("N");
}

// Why the typed options do not make a run, or nullopt when they do.
std::optional<std::string> finish(RunArgs& a) {
    // The parser has already limited both names to their listed values, so whatever is not
    // "standalone" is "phone".
    a.options.build = a.build == "standalone" ? Build::standalone : Build::phone;
    // An empty device name means that none is loaded.
    a.options.device = a.device == "none" ? "" : a.device;
    for (const auto& arg : a.settings) {
        auto kv = key_value(arg);
        if (!kv) return "--setting expects KEY=VALUE, not \"" + arg + "\"";
        a.options.string_settings.push_back(std::move(*kv));
    }
    for (const auto& arg : a.int_settings) {
        auto kv = key_value(arg);
        // A missing '=' and a bad number both leave `n` empty and share one message, so `kv` is
        // sure to hold a pair below.
        const auto n = kv ? whole_number(kv->second) : std::nullopt;
        if (!n) return "--setting-int expects KEY=N with a whole number N, not \"" + arg + "\"";
        a.options.int_settings.emplace_back(kv->first, *n);
    }
    return std::nullopt;
}

}  // namespace

int run_cli(int argc, const char* const* argv, Console& console, const engine::SceneRegistry& registry) {
    CLI::App app{"Rostrava: a training application for public speaking, run headless.", "rostrava"};
    app.require_subcommand(1);
    auto* scenes = app.add_subcommand("scenes", "List the registered scenes, one a line");
    RunArgs run_args;
    add_run(app, run_args);
    SpeakOptions speak_options;
    auto* speak = add_speak(app, speak_options);
    try {
        // Throws for a help request as well as for a mistake.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help is a success; every other parse error is a run that could not start.
        return app.exit(e, console.out, console.err) == 0 ? 0 : 2;
    }
    if (scenes->parsed()) {
        for (const auto& name : registry.names()) console.out << name << "\n";
        return 0;
    }
    if (speak->parsed()) return run_speech(speak_options, console, registry);
    // Exactly one subcommand is required, so with the other two ruled out this is `run`.
    if (auto why = finish(run_args)) {
        console.err << "rostrava: " << *why << "\n";
        return 2;
    }
    return run_application(run_args.options, console, registry);
}

}  // namespace runner
