// Finding a shown object by name must cost the same in a small scene and a large one.
#include <benchmark/benchmark.h>

#include "bench/engine_scenes.h"
#include "drive/driver.h"

namespace {

void find_in_scene(benchmark::State& state, bool present) {
    const int objects = static_cast<int>(state.range(0));
    engine::SceneRegistry reg;
    reg.add("large", [objects](engine::SceneBuilder& s) {
        engine_bench::build_busy(s, {.objects = objects, .spinners = 0, .waiters = 0});
    });
    drive::Driver d({.registry = &reg});
    d.load("large");
    const std::string name = present ? "obj_" + std::to_string(objects - 1) : "no_such_object";
    for (auto _ : state) benchmark::DoNotOptimize(d.rt().find(name));
}

void BM_FindLastCreated(benchmark::State& state) { find_in_scene(state, true); }
void BM_FindMissing(benchmark::State& state) { find_in_scene(state, false); }

BENCHMARK(BM_FindLastCreated)->RangeMultiplier(10)->Range(1000, 100000);
BENCHMARK(BM_FindMissing)->RangeMultiplier(10)->Range(1000, 100000);

}  // namespace
