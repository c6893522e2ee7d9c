// The bundle format: a JSON manifest of named assets in a fixed order, and the bounds it must
// keep. Nothing in a manifest is ever used as a file path: asset paths are names only.
#pragma once

#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/transform.h"

namespace bundles {

namespace limits {
inline constexpr std::size_t bundle_bytes = 16u << 20;
inline constexpr std::size_t assets = 4096;
inline constexpr std::size_t objects = 20000;      // nodes of all templates and scenes together
inline constexpr std::size_t depth = 64;            // JSON nesting
inline constexpr std::size_t json_values = 500000;  // every value, keys not counted
inline constexpr std::size_t name_chars = 160;
inline constexpr std::size_t range_count = 1000;     // assets one {a..b} entry may expand to
inline constexpr std::size_t text_chars = 64u << 10;
inline constexpr std::size_t parts_per_object = 16;
inline constexpr std::size_t scenes = 8;
inline constexpr float clip_seconds = 600;
inline constexpr int texture_side = 1024;
// What the generated clips and images of one bundle may come to when all are taken.
inline constexpr std::size_t clip_samples = 64u << 20;
inline constexpr std::size_t texture_pixels = 32u << 20;
}  // namespace limits

struct PartTemplate {
    std::string type;
    nlohmann::json data;
};

struct ObjectTemplate {
    std::string name;
    bool active = true;
    engine::Vec3 position{};
    engine::Vec3 euler{};
    engine::Vec3 scale = engine::Vec3::one();
    std::vector<PartTemplate> parts;
    std::vector<ObjectTemplate> children;
};

// Generated audio: silence, or a sine tone when a frequency is given.
struct ClipTemplate {
    float length = 1;
    int rate = 8000;
    float frequency = 0;
};

struct TextureTemplate {
    int width = 4, height = 4;
};

struct TextTemplate {
    std::string text;
};

struct AssetEntry {
    std::string path;        // full asset name, e.g. "assets/audio/pub/Distractions1.mp3"
    std::string short_name;  // its file stem, "Distractions1"
    using Content = std::variant<std::shared_ptr<const ObjectTemplate>, ClipTemplate, TextureTemplate, TextTemplate>;
    Content content;
};

struct SceneTemplate {
    std::string path;
    std::vector<std::shared_ptr<const ObjectTemplate>> roots;
};

struct Manifest {
    std::string name;
    std::vector<AssetEntry> assets;  // bundle order, ranges expanded
    std::vector<SceneTemplate> scenes;
};

struct ParseResult {
    std::shared_ptr<const Manifest> manifest;  // null when rejected
    std::string error;                         // why it was rejected
};

// Checks every bound and every field; a bundle that breaks one is rejected whole.
ParseResult parse_manifest(std::string_view bytes);

// "a/b/Name.ext" gives "Name".
std::string short_name_of(std::string_view path);

}  // namespace bundles
