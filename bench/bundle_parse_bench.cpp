// Parsing a bundle manifest at its bounds: a valid bundle that fills the byte bound, and floods of
// empty objects at the value bound and at the byte bound, which are refused. Each takes time
// linear in its size.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/runtime/asset_bundles_manifest.h"

namespace {

namespace limits = bundles::limits;

std::string manifest(const std::string& assets) {
    return R"({"format": 1, "name": "bench", "assets": [)" + assets + "]}";
}

// As many text assets as a bundle may hold, their texts as long as keeps it within the byte bound.
std::string texts_at_the_byte_bound() {
    const std::size_t per_asset = (limits::bundle_bytes - 100) / limits::assets;
    std::string assets;
    for (std::size_t i = 0; i < limits::assets; ++i) {
        const std::string head = std::string(i ? "," : "") + R"({"path": "t)" + std::to_string(i) + R"(", "type": "text", "text": ")";
        assets += head + std::string(per_asset - head.size() - 2, 'a') + "\"}";
    }
    return manifest(assets);
}

std::string empty_objects(std::size_t bytes) {
    std::string assets = "{}";
    while (assets.size() + 3 < bytes - 60) assets += ",{}";
    return manifest(assets);
}

void BM_ParseManifest(benchmark::State& state, const std::string& text, bool accepted) {
    for (auto _ : state) {
        const bundles::ParseResult r = bundles::parse_manifest(text);
        if ((r.manifest != nullptr) != accepted) state.SkipWithError(("unexpected outcome: " + r.error).c_str());
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}

BENCHMARK_CAPTURE(BM_ParseManifest, texts_at_the_byte_bound, texts_at_the_byte_bound(), true)->Unit(benchmark::kMillisecond);
// Two bytes and a comma a value: the value bound comes at about 1.5 MB.
BENCHMARK_CAPTURE(BM_ParseManifest, empty_objects_at_the_value_bound, empty_objects(3 * limits::json_values), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ParseManifest, empty_objects_at_the_byte_bound, empty_objects(limits::bundle_bytes), false)
    ->Unit(benchmark::kMillisecond);

}  // namespace
