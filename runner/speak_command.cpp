/*
 * Runs one recorded speech through a practice room and prints its report. run checks the
 * recording, gaze plan, transcript and configuration before it makes the host, then loads the
 * room, presses its start buttons and lets speak advance frames until the recording's length has
 * passed. After the stop it waits for the analysis and, where one is due, the upload, and only
 * then reads the report from the room's own objects. Failures travel as StartError or RunError to
 * run_speech, which turns them into a message and an exit status.
 */
#include "runner/speak_command.h"

#include <CLI/CLI.hpp>
#include <array>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

#include "platform/audio_files.h"
#include "platform/config.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "runner/gaze_plan.h"
#include "runner/real_hosts.h"
#include "runner/recognizers.h"
#include "runner/speech_report.h"
#include "speech/microphone_widget/microphone_widget.h"
#include "speech/room_stats/room_stats.h"
#include "drive/driver.h"
#include "host/host.h"

namespace runner {
namespace {

// Why the speech cannot start: printed as one line.
struct StartError {
    std::string message;
};

// Why the speech ran but has no report: printed as one line.
struct RunError {
    std::string message;
};

// After the stop: 3 s for the transcript to settle, then at most 10 s for the score, in game time.
constexpr float analysis_limit = 20;

std::string read_text(const std::string& file, const char* what) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw StartError{"cannot read the " + std::string(what) + " " + file};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A longer recording is refused before it runs: at fixed frames it would take hours of computing.
constexpr double max_speech_seconds = 2 * 60 * 60;

// The recording's length in seconds, once it is known to be a WAV file with sound in it at a
// rate the microphone takes, and no longer than a speech may last.
double check_wav(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // Tested apart from the stream so that a missing file and an unreadable one get different
    // messages.
    if (!std::filesystem::exists(file)) throw StartError{file + ": no such file"};
    if (!in) throw StartError{file + ": cannot be read"};
    std::array<char, 12> head{};
    in.read(head.data(), head.size());
    // A file under 12 bytes gives a shorter view, and the size test below then fails before
    // substr(8) could throw.
    const std::string_view h(head.data(), static_cast<std::size_t>(in.gcount()));
    // Bytes 4 to 7 hold a size and are not looked at; RF64 is the variant of RIFF for very large
    // files.
    const bool riff = h.size() == 12 && (h.starts_with("RIFF") || h.starts_with("RF64")) && h.substr(8) == "WAVE";
    if (!riff) throw StartError{file + ": not a WAV file"};
    const engine::WavInfo info = engine::read_wav_info(file);
    if (!info.error.empty()) throw StartError{info.error};
    // With no frames the rate is not checked, and the file goes on to read_wav below.
    if (info.frames > 0)
        if (const engine::FileStatus rate = engine::check_recording_rate(file, info.rate); !rate) throw StartError{rate.error};
    // The length comes from the header information, so a recording over 7200 s is refused before
    // read_wav is called.
    if (info.seconds() > max_speech_seconds)
        throw StartError{file + ": the speech lasts " + std::to_string(static_cast<long long>(info.seconds())) +
                         " s, longer than the " + std::to_string(static_cast<int>(max_speech_seconds)) + " s a speech may last"};
    const engine::ClipResult clip = engine::read_wav(file);
    if (!clip) throw StartError{clip.error};
    return clip.clip->length();
}

std::shared_ptr<const engine::Config> make_config(const SpeakOptions& o) {
    // Null means that neither option was given; run then stays on the simulated web server.
    if (o.config_file.empty() && o.platform.empty()) return nullptr;
    engine::Config config;
    try {
        if (!o.config_file.empty()) config = engine::Config::from_file(o.config_file);
    } catch (const engine::ConfigError& e) {
        throw StartError{o.config_file + ": " + e.what()};
    }
    if (!o.platform.empty()) {
        if (!o.platform.starts_with("http://") && !o.platform.starts_with("https://"))
            throw StartError{"--platform expects an http:// or https:// address, not \"" + o.platform + "\""};
        // One trailing slash is dropped, so that the "/" added for the connectivity page below
        // does not become a second one. The option replaces a host given by the configuration
        // file, whose other fields are kept.
        config.learning_platform_host = o.platform.ends_with('/') ? o.platform.substr(0, o.platform.size() - 1) : o.platform;
        // The speech panel will not begin unless a page answers; without a configuration naming
        // one, the platform's own address is the page.
        if (o.config_file.empty()) config.connectivity_test_url = config.learning_platform_host + "/";
    }
    return std::make_shared<const engine::Config>(std::move(config));
}

void echo_log(engine::Log& log, bool verbose, std::ostream& err) {
    log.set_echo([verbose, &err](const engine::LogEntry& e) {
        // Warnings count as detail here and need the verbose flag, unlike in the run command,
        // which prints them regardless.
        if (verbose || e.level == engine::LogLevel::error) err << "[log] " << engine::printable(e.text) << "\n";
    });
}

// Side boxes exist only in rooms with live feedback; the central box is shown once the speech began.
void check_gaze_boxes(const GazePlan& plan, drive::Driver& d, const std::string& room) {
    for (const GazeSpan& span : plan)
        if (!d.rt().find(span.box)) throw StartError{"the room " + room + " has no gaze box " + span.box};
}

// A line on standard error that shows how far the run is, when that is a terminal.
class Progress {
public:
    explicit Progress(Console& c) : c_(c) {}
    void show(const std::string& line) {
        // The carriage return and the erase sequence rewrite the same terminal line. No newline
        // follows, so the flush is what makes the text appear; an empty string just wipes the
        // line.
        if (c_.err_is_terminal) c_.err << "\r\033[K" << line << std::flush;
    }
    void clear() { show(""); }

private:
    Console& c_;
};

// The speech itself: the gaze follows the plan until the recording has been heard, then stop.
void speak(drive::Driver& d, const GazePlan& plan, double seconds, Progress& progress) {
    // Times in the plan count from this moment on the game clock, so the buttons that begin the
    // speech must have been pressed before.
    const double started = d.rt().time().exact_time;
    std::optional<std::string> looking;
    int shown_second = -1;
    // The time is read again after each frame, so the loop ends at the first frame at or past the
    // recording's length.
    for (double at = 0; at < seconds; at = d.rt().time().exact_time - started) {
        const auto box = gazed_box(plan, at);
        // The driver is told only of changes. With a single span from 2 to 5, nothing is called
        // before 2, gaze is called once at the first frame from 2 on, and gaze_off once at the
        // first frame from 5 on.
        if (box != looking) {
            if (box)
                d.gaze(*box);
            else
                d.gaze_off();
            looking = box;
        }
        // Starting from -1 makes second 0 show too; after that the line is rewritten once a second
        // instead of at each frame.
        if (static_cast<int>(at) != shown_second) {
            shown_second = static_cast<int>(at);
            progress.show("speaking: " + std::to_string(shown_second) + " of " + std::to_string(static_cast<int>(seconds)) + " s");
        }
        d.run_frames(1);
    }
    if (!d.press("button_stats_stop")) throw StartError{"the room's stop button could not be pressed"};
    d.gaze_off();
}

// The tracker's upload of stored results goes out after the analysis: it must finish before the
// run ends. Its success line, or a failure logged after it, ends the wait.
void wait_for_upload(drive::Driver& d) {
    // Entries logged up to now are passed over, so an earlier warning cannot end the wait.
    const std::size_t before = d.log().entries().size();
    // The limit is one second more than the web timeout, which leaves a request that times out a
    // moment to log its failure.
    const float limit = d.rt().config().web_timeout_seconds + 1;
    // The result is not examined: if the limit passes without a matching entry, the run goes on to
    // its report.
    d.run_until(
        [&] {
            const auto& entries = d.log().entries();
            // A warning or error from any source ends the wait, not only one about the upload.
            for (std::size_t i = before; i < entries.size(); ++i)
                if (entries[i].text == "Special data upload complete!" || entries[i].level != engine::LogLevel::info)
                    return true;
            return false;
        },
        limit);
}

int run(const SpeakOptions& o, Console& console, const engine::SceneRegistry& registry) {
    if (!registry.contains(o.room)) throw StartError{"unknown room " + o.room};
    const double seconds = check_wav(o.wav);
    const GazePlan plan = o.gaze_file.empty() ? whole_speech_gaze(seconds) : [&] {
        try {
            return parse_gaze_plan(read_text(o.gaze_file, "gaze plan"));
        } catch (const std::invalid_argument& e) {
            throw StartError{o.gaze_file + " " + e.what()};
        }
    }();
    const std::optional<std::string> transcript =
        o.transcript_file.empty() ? std::nullopt : std::optional(read_text(o.transcript_file, "transcript"));
    auto config = make_config(o);
    // This must be worked out before the configuration is moved into the host options; later code
    // uses the flag and no longer touches config.
    const bool platform = config && names_hosts(*config);
    // Real hosts answer in real time, the hosted recogniser too; without them the simulated
    // server answers no punctuation.
    const host::Recognizer recognizer = transcript ? host::Recognizer::scripted : recognizer_named(o.recognizer);
    // The cloud recogniser alone also forces the wall clock, even though web requests then still
    // go to the simulated server.
    const bool real_time = platform || recognizer == host::Recognizer::cloud;
    std::optional<host::Host> h;
    try {
        h.emplace(host::Options{.data_folder = o.data_folder,
                                .registry = &registry,
                                .config = std::move(config),
                                .web = platform ? host::Web::curl : host::Web::simulated,
                                .pacing = real_time ? host::Pacing::wall_clock : host::Pacing::computed,
                                .content_folder = o.content_folder,
                                .recognizer = recognizer,
                                .microphone_wav = o.wav});
    } catch (const host::StartError& e) {
        throw StartError{e.what()};
    }
    drive::Driver d(*h);
    echo_log(d.log(), o.verbose, console.err);
    // An identity already kept in the data folder wins, even over --email.
    if (d.settings().get_string("user_email").empty())
        d.settings().set_string("user_email", o.email.empty() ? placeholder_email : o.email);
    if (transcript) d.speech().set_transcript(*transcript);

    d.load(o.room);
    d.run_frames(1);
    // Both pointers refer to objects of the loaded room and are read again for the report, so the
    // room must stay loaded until then.
    engine::Object* holder = d.rt().find("room_stats");
    auto* stats = holder ? holder->get<speech::room_stats_cs>() : nullptr;
    auto* widget = d.get<speech::MicrophoneWidget>(speech::mic_widget_name);
    if (!stats || !widget) throw StartError{"the room " + o.room + " offers no speech analysis"};
    // The order matters: the panel's start button comes first, and if that press fails the
    // recording button is not pressed at all.
    if (!d.press("button_stats_start") || !d.press("StartRecording"))
        throw StartError{"the room " + o.room + " does not let the speech begin"};
    check_gaze_boxes(plan, d, o.room);

    Progress progress(console);
    speak(d, plan, seconds, progress);
    progress.show("analysing the speech...");
    // The 20 s limit leaves 7 s beyond the 3 s of settling and 10 s of scoring.
    const bool analysed = d.run_until([stats] { return stats->storing_finished; }, analysis_limit);
    // Wiped before the result is tested, so that neither the failure message nor the report lands
    // on the progress line.
    progress.clear();
    if (!analysed)
        throw RunError{"the analysis did not end within " + std::to_string(static_cast<int>(analysis_limit)) +
                       " s of the stop"};
    // With another gate set no upload is expected, and waiting could use up the whole limit.
    if (stats->storing_gate == speech::StoringGate::none) wait_for_upload(d);
    d.settings().flush();

    const SpeechReport report = read_report(*stats, *widget, platform);
    if (o.json)
        print_json(report, console.out);
    else
        print_lines(report, console.out);
    return 0;
}

}  // namespace

// CLI11 keeps references to the fields of the options and writes them while parsing, so the object
// must outlive the parse. The defaults shown in the help are captured from the values it holds
// now.
CLI::App* add_speak(CLI::App& app, SpeakOptions& o) {
    auto* speak = app.add_subcommand("speak", "Analyse a speech from a WAV recording in a practice room, headless");
    speak->add_option("file", o.wav, "The recording (WAV)")->required()->type_name("FILE.wav");
    speak->add_option("--room", o.room, "The practice room to speak in")->capture_default_str();
    speak->add_option("--email", o.email, "The identity stored when the device holds none (default " +
                                              std::string(placeholder_email) + ")");
    speak->add_option("--gaze", o.gaze_file,
                      "Where the gaze rests: lines \"ENTER EXIT [centre|left|right]\" in seconds since the start "
                      "(default: the central box throughout)")
        ->type_name("FILE");
    // This check keeps unknown names away from recognizer_named, whose std::invalid_argument has
    // no handler in run_speech.
    auto* recognizer = speak->add_option("--recognizer", o.recognizer, "The speech recogniser")
                           ->capture_default_str()
                           ->check(CLI::IsMember(recognizer_names()));
    // Only a --recognizer given by the user conflicts with this option; the default "offline" does
    // not.
    speak->add_option("--transcript", o.transcript_file,
                      "The scripted recogniser hears this transcript instead, one utterance a line")
        ->type_name("FILE")
        ->excludes(recognizer);
    speak->add_option("--platform", o.platform, "The learning platform's address, which punctuates and stores")
        ->type_name("URL");
    speak->add_option("--config", o.config_file, "Build settings from a JSON file")->type_name("FILE");
    speak->add_option("--content", o.content_folder, "The application's content (default: installed beside the executable)")
        ->type_name("DIR");
    speak->add_option("--data", o.data_folder, "Keep the device's data in DIR (default: a fresh install)")
        ->type_name("DIR");
    speak->add_flag("--json", o.json, "Print the report as one JSON object");
    speak->add_flag("--verbose,-v", o.verbose, "Print every log line (errors always)");
    return speak;
}

// Just the two error types of this namespace become an exit status, which is why run and its
// helpers rewrap configuration, gaze plan and host failures as StartError. A new kind of failure
// needs the same treatment or it passes through to the caller.
int run_speech(const SpeakOptions& options, Console& console, const engine::SceneRegistry& registry) {
    try {
        return run(options, console, registry);
    } catch (const StartError& e) {
        console.err << "rostrava: " << e.message << "\n";
        return 2;
    } catch (const RunError& e) {
        console.err << "rostrava: " << e.message << "\n";
        return 1;
    }
}

}  // namespace runner
