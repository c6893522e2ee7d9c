// Loading the application's real scenes, and one frame of them once they run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace {

// Each iteration replaces the scene by itself and runs until it has begun: the frame at whose end
// the old objects go and the builder runs, then the frame in which the new components begin (and
// a course variant asks for its base room, which joins at that frame's end).
void BM_LoadScene(benchmark::State& state, const std::string& scene) {
    drive::Driver d;
    d.load(scene);
    for (auto _ : state) {
        d.load(scene);
        d.run_frames(1);
    }
    state.counters["objects"] = static_cast<double>(d.rt().object_count());
    if (!d.errors().empty()) state.SkipWithError(d.errors().front().c_str());
}

void BM_SceneFrame(benchmark::State& state, const std::string& scene) {
    drive::Driver d;
    d.load(scene);
    d.run_frames(2);
    for (auto _ : state) d.rt().frame(d.dt());
    if (!d.errors().empty()) state.SkipWithError(d.errors().front().c_str());
}

// A frame of a practice room while the user speaks: the microphone captures, the recogniser
// streams, the statistics, the live prompts and the gaze heatmap run every frame.
void BM_SpeakingFrame(benchmark::State& state, const std::string& scene) {
    drive::Driver d;
    d.settings().set_string("user_email", "bench@example.org");
    d.speech().set_transcript("one two three four five six seven eight nine ten");
    d.load(scene);
    d.run_frames(2);
    if (!d.press("button_stats_start") || !d.press("StartRecording") || !d.gaze("eye_contact_quad")) {
        state.SkipWithError("the room offers no speech to start");
        return;
    }
    d.run_for(1.0f);
    for (auto _ : state) d.rt().frame(d.dt());
    if (!d.errors().empty()) state.SkipWithError(d.errors().front().c_str());
}

// The first second after a load, frame by frame: the slowest frame is the one the headset would
// show as a stall. The first load fills the caches (bundles fetched and stored), later loads find
// them warm; each iteration's slowest frame is kept and their median reported.
void BM_SceneFirstSecond(benchmark::State& state, const std::string& scene) {
    drive::Driver d;
    std::vector<double> slowest;
    for (auto _ : state) {
        d.rt().scenes().load(scene);
        double worst = 0;
        for (int i = 0; i < 64; ++i) {
            const auto start = std::chrono::steady_clock::now();
            d.rt().frame(d.dt());
            worst = std::max(worst, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        slowest.push_back(worst);
    }
    state.counters["cold_slowest_frame_us"] = slowest.front();
    std::nth_element(slowest.begin() + 1, slowest.begin() + 1 + (slowest.size() - 1) / 2, slowest.end());
    state.counters["warm_slowest_frame_us"] = slowest.size() > 1 ? slowest[1 + (slowest.size() - 1) / 2] : slowest.front();
    if (!d.errors().empty()) state.SkipWithError(d.errors().front().c_str());
}

BENCHMARK_CAPTURE(BM_LoadScene, main_room_1, std::string("main_room_1"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadScene, intro_scene, std::string("intro_scene"))->Unit(benchmark::kMicrosecond);
// A course variant adds its base room on top in the same load.
BENCHMARK_CAPTURE(BM_LoadScene, english_presentation, std::string("english_presentation"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, main_room_1, std::string("main_room_1"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, intro_scene, std::string("intro_scene"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, presentation_conf, std::string("presentation_conf"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, stats_room, std::string("stats_room"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SpeakingFrame, presentation_conf, std::string("presentation_conf"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFirstSecond, main_room_1, std::string("main_room_1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFirstSecond, intro_scene, std::string("intro_scene"))->Unit(benchmark::kMillisecond);

}  // namespace
