// A course scene's environment from a filled bundle cache: from the load to the first frame that
// ends with the environment shown, as the lessons' environment wait sees it.
#include <benchmark/benchmark.h>

#include <string>

#include "drive/driver.h"

namespace {

void BM_CachedEnvironment(benchmark::State& state, const std::string& scene, const std::string& environment) {
    drive::Driver d;
    d.load("main_room_1");
    d.run_for(2);   // the main room fills the cache
    int frames = 0;
    for (auto _ : state) {
        d.load(scene);
        frames = 0;
        while (!d.shown(environment) && frames < 5 * 64) {
            d.run_frames(1);
            ++frames;
        }
    }
    state.counters["game_frames"] = frames;
    state.counters["game_ms"] = frames * static_cast<double>(d.dt()) * 1000;
    if (frames >= 5 * 64) state.SkipWithError(("no " + environment + " within 5 s").c_str());
    if (!d.errors().empty()) state.SkipWithError(d.errors().front().c_str());
}

BENCHMARK_CAPTURE(BM_CachedEnvironment, pub_eye_contact, std::string("pub_eye_contact"), std::string("pub_eye_env"))
    ->Unit(benchmark::kMicrosecond);
// The largest bundle: 280 employer clips fill 14 arrays.
BENCHMARK_CAPTURE(BM_CachedEnvironment, int_company, std::string("int_company"), std::string("env_small_meeting_room"))
    ->Unit(benchmark::kMicrosecond);
// A variant: its loader sits in the base room.
BENCHMARK_CAPTURE(BM_CachedEnvironment, english_networking, std::string("english_networking"), std::string("eng_networking"))
    ->Unit(benchmark::kMicrosecond);
// A scene bundle added on top.
BENCHMARK_CAPTURE(BM_CachedEnvironment, crisis_press, std::string("crisis_press"), std::string("standing_idle"))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
