// Bundle manifests, as downloaded or read from the cache: a manifest is taken whole within every
// bound, or refused with a reason.
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/runtime/asset_bundles_manifest.h"

namespace {

namespace limits = bundles::limits;

// Parses the input once, then walks the accepted manifest and tests each part against the limits.
// One `Totals` is made per input and passed by reference through `check_content` and
// `check_object`, which add to it as they go. Objects under assets and under scene roots share one
// count, so the sums are compared only after both lists have been walked.
struct Totals {
    std::size_t objects = 0;
    double samples = 0, pixels = 0;
};

// The length is counted in bytes. Reading each one as unsigned lets UTF-8 bytes from 0x80 up pass;
// as negative chars they would fail the 0x20 test.
void check_name(const std::string& name) {
    FUZZ_CHECK(!name.empty() && name.size() <= limits::name_chars);
    for (const unsigned char c : name) FUZZ_CHECK(c >= 0x20 && c != 0x7f);
}

void check_vec3(const engine::Vec3& v) {
    for (const float x : {v.x, v.y, v.z}) FUZZ_CHECK(std::isfinite(x) && std::abs(x) <= 1e6f);
}

// Roots enter at depth 1, so a chain of exactly `limits::depth` objects passes and one more fails.
// The depth test comes before the recursion, which bounds this walk's own stack use.
void check_object(const bundles::ObjectTemplate& o, std::size_t depth, Totals& totals) {
    FUZZ_CHECK(depth <= limits::depth);
    ++totals.objects;
    check_name(o.name);
    check_vec3(o.position);
    check_vec3(o.euler);
    check_vec3(o.scale);
    FUZZ_CHECK(o.parts.size() <= limits::parts_per_object);
    for (const auto& part : o.parts) FUZZ_CHECK(!part.type.empty() && part.data.is_object());
    for (const auto& child : o.children) check_object(child, depth + 1, totals);
}

void check_content(const bundles::AssetEntry::Content& content, Totals& totals) {
    if (const auto* object = std::get_if<std::shared_ptr<const bundles::ObjectTemplate>>(&content)) {
        FUZZ_CHECK(*object != nullptr);
        check_object(**object, 1, totals);
    } else if (const auto* clip = std::get_if<bundles::ClipTemplate>(&content)) {
        FUZZ_CHECK(clip->length >= 0.01f && clip->length <= limits::clip_seconds);
        FUZZ_CHECK(clip->rate >= 4000 && clip->rate <= 48000);
        FUZZ_CHECK(clip->frequency >= 0 && clip->frequency <= 20000);
        // Summed over the whole manifest: a 2 second clip at 44100 adds 88200.
        totals.samples += static_cast<double>(clip->length) * clip->rate;
    } else if (const auto* texture = std::get_if<bundles::TextureTemplate>(&content)) {
        FUZZ_CHECK(texture->width >= 1 && texture->width <= limits::texture_side);
        FUZZ_CHECK(texture->height >= 1 && texture->height <= limits::texture_side);
        totals.pixels += static_cast<double>(texture->width) * texture->height;
    } else {
        // The last alternative is taken without a test, so a variant holding anything else makes
        // `std::get` throw, and that ends the run.
        FUZZ_CHECK(std::get<bundles::TextTemplate>(content).text.size() <= limits::text_chars);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bundles::ParseResult result = bundles::parse_manifest({reinterpret_cast<const char*>(data), size});
    // Taken with no reason, or refused with one: never both, never neither.
    FUZZ_CHECK((result.manifest != nullptr) == result.error.empty());
    if (!result.manifest) return 0;
    FUZZ_CHECK(size <= limits::bundle_bytes);
    const bundles::Manifest& m = *result.manifest;
    check_name(m.name);
    FUZZ_CHECK(m.assets.size() <= limits::assets);
    FUZZ_CHECK(m.scenes.size() <= limits::scenes);
    Totals totals;
    std::set<std::string> paths;
    for (const auto& asset : m.assets) {
        check_name(asset.path);
        // `insert` reports false for a path already in the set, so two assets sharing a path break
        // the invariant.
        FUZZ_CHECK(paths.insert(asset.path).second);
        FUZZ_CHECK(asset.short_name == bundles::short_name_of(asset.path));
        check_content(asset.content, totals);
    }
    for (const auto& scene : m.scenes) {
        check_name(scene.path);
        for (const auto& root : scene.roots) {
            FUZZ_CHECK(root != nullptr);
            check_object(*root, 1, totals);
        }
    }
    FUZZ_CHECK(totals.objects <= limits::objects);
    FUZZ_CHECK(totals.samples <= static_cast<double>(limits::clip_samples));
    FUZZ_CHECK(totals.pixels <= static_cast<double>(limits::texture_pixels));
    return 0;
}
