// The engine parts an object template may carry.
#include <map>
#include <nlohmann/json.hpp>

#include "platform/asset_bundles.h"
#include "platform/runtime/animation_parts.h"
#include "platform/runtime/asset_bundles_manifest.h"

namespace bundles {
namespace {

using nlohmann::json;

// Keys a part may have, each with a test of its value.
struct Key {
    const char* name;
    bool (*fits)(const json&);
};

// Four numbers, each from 0 to 1, which colour later reads by index without a further test.
bool is_colour(const json& v) {
    if (!v.is_array() || v.size() != 4) return false;
    for (const json& c : v)
        if (!c.is_number() || c.get<double>() < 0 || c.get<double>() > 1) return false;
    return true;
}
bool is_flag(const json& v) { return v.is_boolean(); }
bool is_short_text(const json& v) { return v.is_string() && v.get_ref<const std::string&>().size() <= limits::text_chars; }
bool is_asset_name(const json& v) {
    return v.is_string() && !v.get_ref<const std::string&>().empty() && v.get_ref<const std::string&>().size() <= limits::name_chars;
}
bool is_unit(const json& v) { return v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 1; }
bool is_font_size(const json& v) { return v.is_number() && v.get<double>() > 0 && v.get<double>() <= 1000; }
// Integers only: 40.0 is refused here although checked_whole would take it.
bool is_line_length(const json& v) { return v.is_number_integer() && v.get<long long>() > 0 && v.get<long long>() <= 1000; }
bool is_material(const json& v) {
    if (!v.is_object()) return false;
    for (auto it = v.begin(); it != v.end(); ++it) {
        // The two colour keys and the emission flag are all that is let through; for another key
        // the second arm is false. An empty object passes.
        const bool ok = (it.key() == "color" || it.key() == "emission_color") ? is_colour(*it) : it.key() == "emission" && is_flag(*it);
        if (!ok) return false;
    }
    return true;
}

// Builds the check of a part type. The check returns an empty text if the part fits, else the
// first problem found. No key is required, so a part with only its type passes and the builders
// test for each optional key before reading it.
std::function<std::string(const json&)> keys(std::vector<Key> allowed) {
    return [allowed](const json& p) -> std::string {
        for (auto it = p.begin(); it != p.end(); ++it) {
            if (it.key() == "type") continue;
            auto k = std::find_if(allowed.begin(), allowed.end(), [&](const Key& x) { return it.key() == x.name; });
            if (k == allowed.end()) return "unknown key \"" + it.key() + "\"";
            if (!k->fits(*it)) return "bad value for \"" + it.key() + "\"";
        }
        return {};
    };
}

engine::Color colour(const json& v) {
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
}

// Runs on data that its check accepted at parse time, so the types are taken as given. Settings
// left out are not touched on the new renderer.
void build_renderer(engine::Object& o, const json& p, const Bundle*) {
    auto& r = o.add<engine::Renderer>();
    if (p.contains("enabled")) r.set_enabled(p["enabled"].get<bool>());
    if (!p.contains("material")) return;
    const json& m = p["material"];
    if (m.contains("color")) r.material->color = colour(m["color"]);
    if (m.contains("emission")) r.material->emission = m["emission"].get<bool>();
    if (m.contains("emission_color")) r.material->emission_color = colour(m["emission_color"]);
}

void build_text(engine::Object& o, const json& p, const Bundle*) {
    auto& t = o.add<engine::Text>();
    if (p.contains("font_size")) t.font_size = p["font_size"].get<float>();
    if (p.contains("chars_per_line")) t.chars_per_line = p["chars_per_line"].get<int>();
    if (p.contains("line_height")) t.line_height = p["line_height"].get<float>();
    if (p.contains("text")) t.set_text(p["text"].get<std::string>());
}

void build_audio_source(engine::Object& o, const json& p, const Bundle* bundle) {
    auto& s = o.add<engine::AudioSource>();
    if (p.contains("loop")) s.loop = p["loop"].get<bool>();
    if (p.contains("play_on_begin")) s.play_on_begin = p["play_on_begin"].get<bool>();
    if (p.contains("volume")) s.volume = p["volume"].get<float>();
    // The check looks only at the form of the name: if the bundle has no such clip, audio_clip
    // gives null and set_clip gets that. A copy made from a recipe has no bundle and skips this.
    if (bundle && p.contains("clip")) s.set_clip(bundle->audio_clip(p["clip"].get<std::string>()));
}

void build_pointer_events(engine::Object& o, const json&, const Bundle*) { o.add<engine::GazeTarget>(); }

// The table is built on the first call, so it is there whichever of register_part and find_part
// comes first.
std::map<std::string, PartFactory, std::less<>>& registry() {
    static std::map<std::string, PartFactory, std::less<>> table = [] {
        std::map<std::string, PartFactory, std::less<>> t;
        const auto text_keys = keys({{"text", is_short_text},
                                     {"font_size", is_font_size},
                                     {"chars_per_line", is_line_length},
                                     {"line_height", is_font_size}});
        for (PartFactory f : {
                 PartFactory{"renderer", keys({{"enabled", is_flag}, {"material", is_material}}), build_renderer},
                 PartFactory{"text", text_keys, build_text},
                 PartFactory{"text3d", text_keys, build_text},
                 PartFactory{"audio_source", keys({{"clip", is_asset_name}, {"loop", is_flag}, {"volume", is_unit}, {"play_on_begin", is_flag}}), build_audio_source},
                 PartFactory{"pointer_events", keys({}), build_pointer_events},
             })
            t.emplace(f.type, f);
        // emplace keeps an entry that is already there, so a type listed above wins over an
        // animation part of the same name.
        for (PartFactory f : animation_parts()) t.emplace(f.type, f);
        return t;
    }();
    return table;
}

}  // namespace

// Replaces a part of the same type, built-in ones included. A part must be registered before a
// manifest that uses it is parsed.
void register_part(PartFactory factory) {
    // The key is copied out first because factory is moved from in the next call.
    auto type = factory.type;
    registry().insert_or_assign(std::move(type), std::move(factory));
}

const PartFactory* find_part(std::string_view type) {
    auto& r = registry();
    auto it = r.find(type);
    // Map nodes do not move, so the pointer stays good when more parts are registered; registering
    // the same type again changes what it points to.
    return it == r.end() ? nullptr : &it->second;
}

}  // namespace bundles
