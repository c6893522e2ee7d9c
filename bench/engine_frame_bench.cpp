// One frame of a busy scene: 10,000 objects, 1,000 per-frame components, 1,000 suspended routines;
// and one of the eye-contact lesson in its first game.
#include <benchmark/benchmark.h>

#include "bench/engine_scenes.h"
#include "drive/driver.h"
#include "platform/ui.h"

namespace {

void frame_of(benchmark::State& state, engine_bench::BusyScene shape) {
    engine::SceneRegistry reg;
    reg.add("busy", [shape](engine::SceneBuilder& s) { engine_bench::build_busy(s, shape); });
    drive::Driver d({.registry = &reg});
    d.load("busy");
    d.run_frames(2);  // every component has begun and every routine is waiting
    for (auto _ : state) d.rt().frame(d.dt());
    state.counters["objects"] = static_cast<double>(d.rt().object_count());
    state.counters["routines"] = static_cast<double>(d.rt().scheduler().live_routines());
}

void BM_FrameBusySceneSleepingRoutines(benchmark::State& state) { frame_of(state, {}); }
void BM_FrameBusyScenePollingRoutines(benchmark::State& state) { frame_of(state, {.polling = true}); }
// Where the busy frame's time goes.
void BM_FrameObjectsOnly(benchmark::State& state) { frame_of(state, {.spinners = 0, .waiters = 0}); }
void BM_FrameSpinnersOnly(benchmark::State& state) { frame_of(state, {.waiters = 0}); }
void BM_FrameSleepingRoutinesOnly(benchmark::State& state) { frame_of(state, {.spinners = 0}); }
void BM_FrameRepeatingInvocations(benchmark::State& state) {
    frame_of(state, {.objects = 1000, .spinners = 0, .waiters = 0, .repeaters = static_cast<int>(state.range(0))});
}

// The eye-contact lesson in its first game: the lesson polling the game, the game draining the
// target under the gaze, and the 810 heatmap cells, one of them gathering the gaze.
void BM_FrameEyeContactFirstGame(benchmark::State& state) {
    drive::Driver d;
    d.load("pub_eye_contact");
    d.run_until([&] { return d.shown("text_info1"); }, 5.5f);
    for (int step = 0; step < 3; ++step) d.press("continue_chapter");
    d.run_for(2);
    d.press("continue_chapter");
    d.press("continue_chapter");
    d.run_frames(1);
    d.gaze("target0");
    auto* target = d.get<engine::Renderer>("target0");
    for (auto _ : state) {
        d.rt().frame(d.dt());
        // Keeps the first target under the gaze for ever, so every frame does the game's work.
        target->material->color.a = 1;
    }
    state.counters["objects"] = static_cast<double>(d.rt().object_count());
}

BENCHMARK(BM_FrameEyeContactFirstGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameBusySceneSleepingRoutines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameBusyScenePollingRoutines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameObjectsOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameSpinnersOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameSleepingRoutinesOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameRepeatingInvocations)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
