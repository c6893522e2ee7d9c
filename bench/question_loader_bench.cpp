// The custom-question loader on ten recorded questions of 8 s each: the time per file, which the
// loader spends in one frame as it decodes one file a frame.
#include <benchmark/benchmark.h>

#include <fstream>

#include "course/aids/question_clips.h"
#include "drive/driver.h"
#include "platform/files.h"
#include "tests/platform/mp3_frames.h"

namespace {

// Counts the clips handed over by one run of the loader. The routine runs on this component and
// its callback holds `this`, so the object must live until `done` is set.
struct Loader : engine::Component {
    std::size_t loaded = 0;
    bool done = false;
    engine::Routine load(std::vector<std::filesystem::path> files) {
        co_await aids::load_question_clips(std::move(files), log(), 0, [this](engine::ClipPtr) { ++loaded; });
        done = true;
    }
};

void BM_LoadTenQuestions(benchmark::State& state) {
    drive::Driver d;
    const std::filesystem::path folder = aids::question_folder(d.rt());
    std::filesystem::create_directories(folder);
    for (int i = 1; i <= 10; ++i)
        std::ofstream(folder / ("custom_q" + std::to_string(i) + ".mp3"), std::ios::binary) << mp3_test::silent_seconds(8);
    // Listed once, outside the timed loop. The check below compares against this list's size
    // rather than a fixed ten.
    const auto files = engine::list_files(folder);
    for (auto _ : state) {
        // A fresh component per iteration, so `loaded` and `done` start from zero again.
        Loader& loader = d.load_fixture<Loader>("loader");
        loader.start(loader.load(files));
        while (!loader.done) d.run_frames(1);
        if (loader.loaded != files.size()) state.SkipWithError("a question did not load");
        d.rt().destroy(loader.object());
    }
    // Files times iterations over the total time, inverted into seconds per file: ten files in a
    // 20 ms iteration give 2 ms.
    state.counters["per_file"] =
        benchmark::Counter(static_cast<double>(files.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadTenQuestions)->Unit(benchmark::kMillisecond);

}  // namespace
