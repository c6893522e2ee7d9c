// `rostrava speak FILE.wav`: the analysed speech headless. In a practice room, with an identity
// stored, the recording is fed to the simulated microphone while the gaze follows a plan, the
// speech stops when the recording ends, and once the analysis has ended its report is printed.
#pragma once

#include <string>

#include "platform/scene.h"
#include "runner/console.h"

namespace CLI {
class App;
}

namespace runner {

struct SpeakOptions {
    std::string wav;
    std::string room = "presentation_conf";
    std::string email;             // stored when the device holds no identity; empty: a placeholder
    std::string gaze_file;         // empty: the central box for the whole speech
    std::string transcript_file;   // the scripted recogniser hears it; empty: `recognizer`
    std::string recognizer = "offline";
    std::string platform;          // the learning platform's address; empty: the configuration's
    std::string config_file;
    std::string data_folder;       // empty: a fresh install, removed afterwards
    std::string content_folder;    // empty: the content installed beside the executable
    bool json = false;
    bool verbose = false;
};

// The identity stored when none is and no --email is given.
inline constexpr const char* placeholder_email = "speaker@rostrava.example";

// Adds the subcommand, filling `options` as it parses.
CLI::App* add_speak(CLI::App& app, SpeakOptions& options);

// Exit status: 0 when the report was printed, 1 when the analysis never ended, 2 when the speech
// could not start.
int run_speech(const SpeakOptions& options, Console& console, const engine::SceneRegistry& registry);

}  // namespace runner
