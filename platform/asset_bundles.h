// Asset bundles: versioned packs of course content fetched from the media host through the web
// layer and kept in an on-disk cache keyed by address and version.
//
//   auto req = service<bundles::AssetBundles>().load(address, 5);
//   co_await engine::until([req] { return req->done(); });
//   if (req->failed()) log().error(req->error());
//   else if (auto b = req->take()) b->create(runtime(), "pub_eye_env");
//
// A bundle is a JSON manifest of named assets in a fixed order: object templates (name, pose,
// children, engine parts), generated audio clips, images and texts, plus whole scenes to add on
// top. Asset paths ("assets/audio/pub/Distractions1.mp3") are names only; nothing in a bundle is
// ever used as a file path. Dropping the last handle to a bundle releases it; the objects, clips
// and images taken from it live on.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace bundles {

// Where the media host keeps the bundles: the host, this folder, the name, the bundle extension.
inline constexpr std::string_view host_folder = "/app_media/assetBundles/v2/android/";

struct Manifest;
struct AssetEntry;
class BundleCache;

class Bundle {
public:
    explicit Bundle(std::shared_ptr<const Manifest> manifest);
    ~Bundle();

    const std::string& name() const;

    // Lookups by short name (the file stem, "Distractions1") or by full asset path; the first
    // asset of that name and kind in bundle order. An unknown name gives nothing.
    //
    // A copy of the object template in the running scenes, at the pose stored with it; it keeps
    // the template's name. Null when the bundle holds no such object.
    engine::Object* create(engine::Runtime& rt, std::string_view name) const;
    engine::ClipPtr audio_clip(std::string_view name) const;
    std::shared_ptr<const engine::Texture> texture(std::string_view name) const;
    std::optional<std::string> text(std::string_view name) const;

    // The full asset names, in the bundle's own order.
    std::vector<std::string> asset_names() const;
    std::vector<std::string> scene_paths() const;
    // Adds the scene of that path on top of the running ones: its root objects are created; the
    // active scene does not change. False when the bundle holds no such scene.
    bool add_scene(engine::Runtime& rt, std::string_view path) const;

private:
    const AssetEntry* find(std::string_view name, std::size_t kind) const;
    std::shared_ptr<const Manifest> manifest_;
    // A clip or image is made once per bundle and shared by every slot that takes it.
    mutable std::vector<std::pair<const AssetEntry*, engine::ClipPtr>> clips_;
    mutable std::vector<std::pair<const AssetEntry*, std::shared_ptr<const engine::Texture>>> textures_;
};

// One load: from the cache, or transferred from the host and then cached.
class BundleRequest {
public:
    bool done() const { return done_; }
    // 0..1 while transferring, 1 once done.
    float progress() const { return progress_; }
    bool failed() const { return done_ && !error_.empty(); }
    const std::string& error() const { return error_; }
    // Hands the bundle over, once done without error; later calls give null.
    std::shared_ptr<Bundle> take() { return std::move(bundle_); }
    // Whether the bytes came from the host (false: from the cache).
    bool transferred() const { return transferred_; }

private:
    friend class AssetBundles;
    std::string address_;
    int version_ = 0;
    bool done_ = false;
    bool transferred_ = false;
    float progress_ = 0;
    std::string error_;
    std::shared_ptr<Bundle> bundle_;
};

// The service components call: `component.service<bundles::AssetBundles>()`.
class AssetBundles {
public:
    // Makes the service over the runtime's web client, pumps it once a frame and provides it.
    // Install it after the web client, so that a transfer's end is seen in the frame it happens.
    static std::shared_ptr<AssetBundles> install(engine::Runtime& rt, std::filesystem::path cache_folder);

    AssetBundles(engine::Runtime& rt, std::filesystem::path cache_folder);
    ~AssetBundles();

    // The cache can be read and written.
    bool cache_ready();
    // A cached bundle of this address and version is used without a transfer; another version
    // is transferred again. The request is never done in the frame that asks.
    std::shared_ptr<BundleRequest> load(std::string address, int version);
    // Empties the cache: every later load transfers again.
    void clear_cache();
    // Bundles taken and not yet released.
    int live_bundles() const;

    void pump();

private:
    struct Pending;
    void finish(Pending& p);
    engine::Runtime& rt_;
    std::unique_ptr<BundleCache> cache_;
    std::vector<std::unique_ptr<Pending>> pending_;
};

// A component type an object template may carry, by its manifest name. The engine's parts are
// built in; application classes that live in bundle content register their own.
struct PartFactory {
    std::string type;
    // Why the part's JSON is unusable; empty when it is fine. Checked when a bundle is parsed.
    std::function<std::string(const nlohmann::json&)> check;
    // Adds the part. `bundle` is the bundle the object comes from, null when a live copy is
    // rebuilt (the copied state then comes from the original).
    std::function<void(engine::Object&, const nlohmann::json&, const Bundle* bundle)> build;
};
void register_part(PartFactory factory);
const PartFactory* find_part(std::string_view type);

}  // namespace bundles
