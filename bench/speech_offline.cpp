// The cost of capturing a spoken minute and recognising it offline, as compute time over audio
// time (the real-time factor), beside pocketsphinx_continuous on the same minute at 16 kHz.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "platform/audio_files.h"
#include "platform/real/pocketsphinx_speech.h"
#include "scenes/kits/camera_rig.h"
#include "scenes/kits/speech_kit.h"
#include "drive/driver.h"

namespace {

namespace fs = std::filesystem;

constexpr int capture_rate = 22050;
constexpr int audio_seconds = 60;

constexpr const char* speech_text =
    "Good morning everyone, and thank you for coming. Today I want to talk about how small teams "
    "can deliver large projects. First, we agree on what done means, and we write it down. Second, "
    "we keep every change small, so that each one can be checked in a few minutes. Third, we talk "
    "to each other every day, even when nothing seems to be wrong. Um, let me give you an example. "
    "Last year our group of five people moved a whole service to a new platform in eight weeks. "
    "We did not work longer hours. We worked on fewer things at once. Every morning we picked the "
    "one task that would unblock the most people, and we finished it before starting another. "
    "When something broke, we stopped and fixed it together. Uh, the result was a calmer team "
    "and a faster delivery. So my advice is simple. Decide what matters, keep the steps small, "
    "and keep talking. Thank you very much, and I am happy to take your questions now.";

struct Files {
    fs::path at_capture_rate;   // what the microphone hears
    fs::path at_16k;            // what the bare recogniser reads
};

// A folder of its own, removed when the program ends.
struct TempFolder {
    fs::path path = fs::temp_directory_path() / ("rostrava-bench-speech-" + std::to_string(getpid()));
    TempFolder() { fs::create_directories(path); }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// A minute of speech by espeak-ng, padded with silence to exactly 60 s.
const Files& minute_of_speech() {
    static const TempFolder folder;
    static const Files files = [] {
        const fs::path& dir = folder.path;
        const fs::path spoken = dir / "spoken.wav";
        const std::string cmd = "espeak-ng -s 150 -w '" + spoken.string() + "' '" + speech_text + "'";
        if (std::system(cmd.c_str()) != 0) throw std::runtime_error("espeak-ng could not speak");
        const engine::ClipResult read = engine::read_wav(spoken);
        if (!read) throw std::runtime_error(read.error);
        std::vector<float> samples = engine::resample_mono(*read.clip, capture_rate)->data();
        samples.resize(static_cast<std::size_t>(audio_seconds) * capture_rate, 0.0f);
        const auto minute = engine::AudioClip::from_samples("minute", std::move(samples), 1, capture_rate);
        Files f{dir / "minute_22050.wav", dir / "minute_16000.wav"};
        if (!engine::write_wav(f.at_capture_rate, *minute) ||
            !engine::write_wav(f.at_16k, *engine::resample_mono(*minute, 16000)))
            throw std::runtime_error("cannot write the benchmark's audio");
        return f;
    }();
    return files;
}

double process_cpu_seconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Compute seconds of one run; the real-time factor is their average over the audio's length.
void note_cost(benchmark::State& state, double cpu_seconds, double& total) {
    state.SetIterationTime(cpu_seconds);
    total += cpu_seconds;
}

void report_rtf(benchmark::State& state, double total) {
    state.counters["rtf"] = benchmark::Counter(total / audio_seconds, benchmark::Counter::kAvgIterations);
}

// A room holding only the camera rig and the speech kit.
const engine::SceneRegistry& speech_room() {
    static const engine::SceneRegistry reg = [] {
        engine::SceneRegistry r;
        r.add("speech_room", [](engine::SceneBuilder& s) {
            kits::camera_rig(s);
            kits::speech_kit(s);
        });
        return r;
    }();
    return reg;
}

// Our path: the speech kit's microphone widget capturing from the simulated microphone fed with
// the file, each half-second block going to the offline recogniser, up to the end of its stop.
void BM_CaptureAndRecognise(benchmark::State& state) {
    const Files& files = minute_of_speech();
    std::size_t words = 0;
    double total = 0;
    for (auto _ : state) {
        const double cpu0 = process_cpu_seconds();
        drive::Driver d(host::Options{.registry = &speech_room()});
        engine::real::install_offline_speech(d.rt());
        if (!d.mic().feed_file(files.at_capture_rate)) state.SkipWithError("cannot feed the microphone");
        d.load("speech_room");
        if (!d.press("StartRecording")) state.SkipWithError("no start button");
        d.run_for(static_cast<float>(audio_seconds) + 0.6f);
        d.press("stop_recording");
        d.run_for(4.0f);
        d.run_frames(2);
        note_cost(state, process_cpu_seconds() - cpu0, total);
        const std::string transcript = d.text("ResultsField").value_or("");
        words = static_cast<std::size_t>(std::count(transcript.begin(), transcript.end(), ' '));
    }
    state.counters["words"] = static_cast<double>(words);
    report_rtf(state, total);
}

// The bare recogniser: pocketsphinx_continuous on the same minute at 16 kHz, in its own process.
void BM_PocketsphinxContinuous(benchmark::State& state) {
    const Files& files = minute_of_speech();
    double total = 0;
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execlp("pocketsphinx_continuous", "pocketsphinx_continuous", "-infile", files.at_16k.c_str(),
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("pocketsphinx_continuous failed");
        note_cost(state,
                  static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6,
                  total);
    }
    report_rtf(state, total);
}

// Time per iteration is compute seconds (user + system) for the 60 s of audio.
void with_rtf(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}

}  // namespace

BENCHMARK(BM_CaptureAndRecognise)->Apply(with_rtf);
BENCHMARK(BM_PocketsphinxContinuous)->Apply(with_rtf);
