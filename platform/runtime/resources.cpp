/*
 * Loads the built-in resources from one JSON file and serves them by path. The lip-sync and
 * controller lists are taken out first, and the rest goes to the asset bundle parser. Loading is
 * strict and throws ResourceError on damaged content, whereas a lookup that finds nothing logs a
 * warning and returns an empty result. Clips, pictures, texts and object templates come from the
 * bundle; the two lists have maps of their own.
 */
#include "platform/resources.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/asset_bundles.h"
#include "platform/runtime/asset_bundles_manifest.h"
#include "platform/runtime/resources_format.h"

namespace engine {
namespace {

using nlohmann::json;

json parse_bounded(std::string_view bytes) {
    if (bytes.size() > bundles::limits::bundle_bytes)
        throw ResourceError("the resource file is larger than " + std::to_string(bundles::limits::bundle_bytes) + " bytes");
    bool too_deep = false;
    json doc = json::parse(
        bytes.begin(), bytes.end(),
        [&](int depth, json::parse_event_t, json&) {
            // Past the limit the callback rejects values, so the parser does not build them, and
            // the flag remembers why.
            if (static_cast<std::size_t>(depth) > bundles::limits::depth) too_deep = true;
            return !too_deep;
        },
        false);
    // Tested before the general check, because rejected values can also leave a discarded
    // document, which would be reported as damage.
    if (too_deep) throw ResourceError("the resource file nests deeper than " + std::to_string(bundles::limits::depth) + " levels");
    if (doc.is_discarded() || !doc.is_object()) throw ResourceError("the resource file is not a JSON object (truncated or damaged)");
    return doc;
}

// Takes a list the bundle format does not know out of the document.
json take_list(json& doc, const char* key) {
    auto it = doc.find(key);
    // Both lists are optional: a file without one counts as having it empty.
    if (it == doc.end()) return json::array();
    json out = std::move(*it);
    // Erased so that the bundle parser is not handed a key it does not know.
    doc.erase(key);
    if (!out.is_array() || out.size() > resource_format::limits::entries)
        throw ResourceError(std::string("\"") + key + "\" must be a list of at most " +
                            std::to_string(resource_format::limits::entries));
    return out;
}

}  // namespace

Resources::Resources(Log& log, std::string_view bytes) : log_(log) {
    json doc = parse_bounded(bytes);
    // Both lists must be out before doc.dump() passes the remainder to the bundle parser.
    const json lipsync = take_list(doc, "lipsync");
    const json controllers = take_list(doc, "controllers");
    auto parsed = bundles::parse_manifest(doc.dump());
    if (!parsed.manifest) throw ResourceError(parsed.error);
    bundle_ = std::make_shared<bundles::Bundle>(parsed.manifest);
    // Filled before the lip-sync entries are read, since checking their clips goes through holds.
    for (std::string& path : bundle_->asset_names()) paths_.insert(std::move(path));

    for (const json& j : lipsync) {
        auto entry = resource_format::lipsync_entry(j);
        auto clip = holds(entry.clip) ? bundle_->audio_clip(entry.clip) : nullptr;
        if (!clip) throw ResourceError("the lip-sync entry \"" + entry.path + "\" names the clip \"" + entry.clip + "\", which the file does not hold");
        // The path is copied, not moved, because the map key and the error message below still
        // need it.
        auto data = std::make_shared<const LipSyncData>(LipSyncData{entry.path, clip, std::move(entry.mouth)});
        if (!lipsync_.emplace(entry.path, std::move(data)).second)
            throw ResourceError("the lip-sync path \"" + entry.path + "\" appears twice");
    }
    for (const json& j : controllers) {
        std::string path;
        // The call also fills in path, so it must come before the emplace that uses it as the key.
        auto c = std::make_shared<const AnimatorController>(resource_format::controller(j, path));
        if (!controllers_.emplace(path, std::move(c)).second)
            throw ResourceError("the controller path \"" + path + "\" appears twice");
    }
}

Resources::~Resources() = default;

std::shared_ptr<Resources> Resources::install(Runtime& rt, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ResourceError("the built-in resources " + file.string() + " cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::shared_ptr<Resources> r;
    try {
        r = std::make_shared<Resources>(rt.log(), bytes.str());
    } catch (const ResourceError& e) {
        // The constructor sees only bytes, so the file's name is added to the message here.
        throw ResourceError("the built-in resources " + file.string() + " are damaged: " + e.what());
    }
    // Registered only after the whole file has loaded, so a failed load never becomes a service.
    rt.provide<Resources>(r);
    return r;
}

void Resources::missing(std::string_view kind, std::string_view path) const {
    log_.warning("No built-in " + std::string(kind) + " at \"" + std::string(path) + "\"");
}

// The bundle also finds assets by their short name; a resource is found by its whole path only.
bool Resources::holds(std::string_view path) const { return paths_.find(path) != paths_.end(); }

ClipPtr Resources::audio_clip(std::string_view path) const {
    auto clip = holds(path) ? bundle_->audio_clip(path) : nullptr;
    if (!clip) missing("audio clip", path);
    return clip;
}

LipSyncPtr Resources::lipsync(std::string_view path) const {
    auto it = lipsync_.find(path);
    if (it != lipsync_.end()) return it->second;
    missing("lip-sync data", path);
    return nullptr;
}

std::shared_ptr<const Texture> Resources::picture(std::string_view path) const {
    // Pictures are kept after the first request, so later calls return the same texture. Misses
    // are not kept and warn again each time.
    if (auto it = pictures_.find(path); it != pictures_.end()) return it->second;
    auto made = holds(path) ? bundle_->texture(path) : nullptr;
    if (!made) {
        missing("picture", path);
        return nullptr;
    }
    // The name is set on a copy, which leaves the bundle's own texture unchanged.
    auto named = std::make_shared<Texture>(*made);
    named->name = std::string(path);
    pictures_.emplace(std::string(path), named);
    return named;
}

std::optional<std::string> Resources::text(std::string_view path) const {
    auto t = holds(path) ? bundle_->text(path) : std::nullopt;
    if (!t) missing("text", path);
    return t;
}

Object* Resources::create(Runtime& rt, std::string_view path) const {
    Object* o = holds(path) ? bundle_->create(rt, path) : nullptr;
    if (!o) missing("object template", path);
    return o;
}

std::shared_ptr<const AnimatorController> Resources::controller(std::string_view path) const {
    // Controllers were taken out of the document before the bundle was parsed, so they are looked
    // up in their own map and not through holds.
    auto it = controllers_.find(path);
    if (it != controllers_.end()) return it->second;
    missing("animator controller", path);
    return nullptr;
}

}  // namespace engine
