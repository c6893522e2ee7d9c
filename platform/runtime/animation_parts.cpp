/*
 * Builds the animation and lip-sync components of an object from JSON. animation_parts lists a
 * key, a check and a builder for each kind of part. The check must have passed before the builder
 * runs, since the builders convert values without testing their types or ranges.
 */
#include "platform/runtime/animation_parts.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/animation.h"
#include "platform/lipsync.h"
#include "platform/resources.h"

namespace bundles {
namespace {

using nlohmann::json;

bool is_path(const json& v) {
    return v.is_string() && !v.get_ref<const std::string&>().empty() && v.get_ref<const std::string&>().size() <= 160;
}
bool is_speed(const json& v) { return v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= 0 && v.get<double>() <= 100; }

// Returns an empty string when every key is known and its value passes. It does not demand any
// key, so the builders test for each one; "type" is skipped because it names the part itself.
std::string only(const json& p, std::initializer_list<std::pair<const char*, bool (*)(const json&)>> keys) {
    for (auto it = p.begin(); it != p.end(); ++it) {
        if (it.key() == "type") continue;
        const auto* k = std::find_if(keys.begin(), keys.end(), [&](const auto& x) { return it.key() == x.first; });
        if (k == keys.end()) return "unknown key \"" + it.key() + "\"";
        if (!k->second(*it)) return "bad value for \"" + it.key() + "\"";
    }
    return {};
}

bool is_clip_list(const json& v) {
    if (!v.is_array() || v.size() > 64) return false;
    return std::all_of(v.begin(), v.end(), [](const json& c) {
        // Exactly two keys, with both names present, leaves no room for an unknown one. The
        // presence tests come first because reading a missing key of a const object is not
        // allowed.
        return c.is_object() && c.size() == 2 && c.contains("name") && is_path(c["name"]) && c.contains("length") &&
               c["length"].is_number() && c["length"].get<double>() > 0 && c["length"].get<double>() <= 3600;
    });
}

void build_animator(engine::Object& o, const json& p, const Bundle*) {
    auto& a = o.add<engine::Animator>();
    if (p.contains("speed")) a.speed = p["speed"].get<float>();
    // Without a controller the animator is still added, and advance does nothing until one is set.
    if (!p.contains("controller")) return;
    const auto path = p["controller"].get<std::string>();
    if (auto* r = engine::find_resources(o.runtime()))
        a.set_controller(r->controller(path));
    else
        o.runtime().log().warning("No built-in resources hold the controller \"" + path + "\"");
}

void build_animation(engine::Object& o, const json& p, const Bundle*) {
    auto& a = o.add<engine::Animation>();
    if (p.contains("clips"))
        for (const json& c : p["clips"]) a.clips.push_back({c["name"].get<std::string>(), c["length"].get<float>()});
}

void build_audio_lipsync(engine::Object& o, const json& p, const Bundle* bundle) {
    auto& a = o.add<engine::AudioLipSync>();
    // Clips are looked up in the bundle the part comes from; without one the component keeps no
    // clip from here.
    if (bundle && p.contains("clip")) a.clip = bundle->audio_clip(p["clip"].get<std::string>());
}

}  // namespace

// A new kind of part needs a row here, and each key its builder reads must be in the row's check,
// or it is refused as unknown.
std::vector<PartFactory> animation_parts() {
    return {
        {"animator", [](const json& p) { return only(p, {{"controller", is_path}, {"speed", is_speed}}); }, build_animator},
        {"animation", [](const json& p) { return only(p, {{"clips", is_clip_list}}); }, build_animation},
        {"lipsync_player", [](const json& p) { return only(p, {}); },
         [](engine::Object& o, const json&, const Bundle*) { o.add<engine::LipSyncPlayer>(); }},
        {"audio_lipsync", [](const json& p) { return only(p, {{"clip", is_path}}); }, build_audio_lipsync},
    };
}

}  // namespace bundles
