// One frame of the theatre, its 48 avatars animating: each picks its states, blends, enters its
// idle variants and turns its head to the viewer after animation.
#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "platform/animation.h"

namespace {

void BM_TheatreFrameAudienceAnimating(benchmark::State& state) {
    drive::Driver d;
    d.load("pub_theatre");
    d.run_for(5);   // past everyone's first pick, so that blends and idle variants run
    for (auto _ : state) d.rt().frame(d.dt());
    state.counters["animators"] = d.rt().count_components<engine::Animator>();
    state.counters["objects"] = static_cast<double>(d.rt().object_count());
    if (!d.errors().empty()) state.SkipWithError(d.errors().front().c_str());
}

BENCHMARK(BM_TheatreFrameAudienceAnimating)->Unit(benchmark::kMicrosecond);

}  // namespace
