// Word error rate and real-time factor of the offline recogniser on real recordings: `rostrava
// speak` (the simulated microphone fed with a 22050 Hz WAV, the capture blocks, the recogniser,
// the report's transcript) beside the bare decoder with the same settings, per recording of
// pocketsphinx-testdata and over all of them. Time per iteration is the compute seconds (user +
// system) of the whole process, model loading included, on either side; rtf divides them by the
// recording's length. `wer` is in percent.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <map>

#include "bench/recognition_corpus.h"

namespace {

namespace fs = std::filesystem;
namespace rc = recognition_corpus;

enum class Path { ours, bare_decoder };

// A folder of its own, removed when the program ends.
struct TempFolder {
    fs::path path = fs::temp_directory_path() / ("rostrava-bench-accuracy-" + std::to_string(getpid()));
    TempFolder() { fs::create_directories(path); }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

const fs::path& work_folder() {
    static const TempFolder folder;
    return folder.path;
}

// The runner built beside this program.
fs::path rostrava() { return fs::read_symlink("/proc/self/exe").parent_path() / "rostrava"; }

// Each recording is heard once a path; the total reuses what the single runs heard.
const rc::Heard& heard(Path path, const rc::Recording& r) {
    static std::map<std::pair<Path, std::string>, rc::Heard> done;
    const auto key = std::make_pair(path, r.name);
    if (auto it = done.find(key); it != done.end()) return it->second;
    return done[key] = path == Path::ours ? rc::through_speak(rostrava(), r, work_folder())
                                          : rc::through_bare_decoder(r, work_folder());
}

void report(benchmark::State& state, const rc::WordErrors& errors, double cpu_seconds, double audio_seconds) {
    state.counters["errors"] = errors.errors;
    state.counters["words"] = errors.words;
    state.counters["wer"] = errors.percent();
    state.counters["rtf"] = audio_seconds > 0 ? cpu_seconds / audio_seconds : 0;
}

void BM_Recording(benchmark::State& state, Path path, const rc::Recording& r) {
    for (auto _ : state) {
        try {
            const rc::Heard& h = heard(path, r);
            state.SetIterationTime(h.cpu_seconds);
            report(state, h.errors, h.cpu_seconds, h.audio_seconds);
            state.SetLabel(h.transcript);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

void BM_AllRecordings(benchmark::State& state, Path path, const std::vector<rc::Recording>& all) {
    for (auto _ : state) {
        try {
            rc::WordErrors errors;
            double cpu = 0, audio = 0;
            for (const rc::Recording& r : all) {
                const rc::Heard& h = heard(path, r);
                errors += h.errors;
                cpu += h.cpu_seconds;
                audio += h.audio_seconds;
            }
            state.SetIterationTime(cpu);
            report(state, errors, cpu, audio);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

void once(benchmark::internal::Benchmark* b) { b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1); }

constexpr std::pair<Path, const char*> paths[] = {{Path::ours, "ours"}, {Path::bare_decoder, "bare_decoder"}};

// Each recording on both paths side by side, then the totals.
const bool registered = [] {
    static std::vector<rc::Recording> all;
    try {
        all = rc::recordings();
    } catch (const std::exception& e) {
        once(benchmark::RegisterBenchmark("BM_RecognitionAccuracy", [message = std::string(e.what())](benchmark::State& s) {
            for (auto _ : s) s.SkipWithError(message.c_str());
        }));
        return false;
    }
    for (const rc::Recording& r : all)
        for (const auto& [path, name] : paths)
            once(benchmark::RegisterBenchmark(("BM_RecognitionAccuracy/" + r.name + "/" + name).c_str(), BM_Recording,
                                              path, r));
    for (const auto& [path, name] : paths)
        once(benchmark::RegisterBenchmark(("BM_RecognitionAccuracy/all/" + std::string(name)).c_str(),
                                          BM_AllRecordings, path, all));
    return true;
}();

}  // namespace
