// The application's built-in resources, read from content/resources.json at start-up and found
// by path: audio clips, lip-sync data, pictures, texts, object templates and animator
// controllers.
//
//   if (auto* r = engine::find_resources(runtime()))
//       source->set_clip(r->audio_clip("cca/audio_ambush/question0"));
//
// The file is a bundle manifest (bundle format, parser and bounds: asset_bundles.h) with two
// more lists: "lipsync" entries (a path, the path of a clip of the same file, a mouth track of
// [seconds, shape] pairs) and "controllers" (a path, parameters, layers of states and sub-state
// machines: animation.h). A missing path gives nothing and a warning; a damaged file stops the
// start-up with a ResourceError that says what is wrong.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/lipsync.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace bundles {
class Bundle;
}

namespace engine {

class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Resources {
public:
    // Reads `file` and provides the service to the runtime; throws ResourceError.
    static std::shared_ptr<Resources> install(Runtime& rt, const std::filesystem::path& file);
    // Throws ResourceError when `bytes` are not a sound resource file.
    Resources(Log& log, std::string_view bytes);
    ~Resources();

    ClipPtr audio_clip(std::string_view path) const;
    LipSyncPtr lipsync(std::string_view path) const;
    // Named by its path.
    std::shared_ptr<const Texture> picture(std::string_view path) const;
    std::optional<std::string> text(std::string_view path) const;
    // A copy of the object template in the running scenes; null when there is none.
    Object* create(Runtime& rt, std::string_view path) const;
    std::shared_ptr<const AnimatorController> controller(std::string_view path) const;

private:
    void missing(std::string_view kind, std::string_view path) const;
    bool holds(std::string_view path) const;

    Log& log_;
    std::shared_ptr<bundles::Bundle> bundle_;
    std::set<std::string, std::less<>> paths_;
    std::map<std::string, LipSyncPtr, std::less<>> lipsync_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
    mutable std::map<std::string, std::shared_ptr<const Texture>, std::less<>> pictures_;
};

// The runtime's built-in resources; null when none were installed.
inline Resources* find_resources(const Runtime& rt) { return rt.find_service<Resources>(); }

}  // namespace engine
