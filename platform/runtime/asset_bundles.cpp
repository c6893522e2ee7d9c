/*
 * Turns the entries of a parsed manifest into engine objects, clips, textures and text on request.
 * A lookup goes by name and kind; object trees and scenes are then built afresh for each call,
 * while clips and textures are made once and shared. Parts may call back into the bundle for a
 * clip while their tree is built. The manifest stays const, so the addresses of its entries can
 * serve as keys.
 */
#include "platform/asset_bundles.h"

#include <cmath>
#include <numbers>

#include "platform/runtime/asset_bundles_manifest.h"

namespace bundles {
namespace {

// The order must match the alternatives of AssetEntry::Content: the values are compared with its
// index() and used in std::get, so clip_kind is 1 because ClipTemplate stands second.
enum Kind : std::size_t { object_kind, clip_kind, texture_kind, text_kind };

engine::Object& build(engine::Runtime& rt, const std::shared_ptr<const ObjectTemplate>& root, const ObjectTemplate& t,
                      engine::Object* parent, const Bundle* bundle) {
    engine::Object& o = rt.create(t.name, parent);
    o.transform().set_local_position(t.position);
    o.transform().set_local_euler_angles(t.euler);
    o.transform().set_local_scale(t.scale);
    // find_part is not tested for null because the parser rejects a manifest that names an
    // unregistered part, and the registry has no way to drop one.
    for (const PartTemplate& p : t.parts) find_part(p.type)->build(o, p.data, bundle);
    for (const ObjectTemplate& c : t.children) build(rt, root, c, &o, bundle);
    // A live copy rebuilds the node from the template; the template outlives the bundle.
    o.set_recipe([root, node = &t](engine::Runtime& r, engine::Object* par) -> engine::Object& {
        // The bundle may be gone when a copy is made, so null goes in its place and
        // build_audio_source then sets no clip. Capturing root keeps the whole tree alive, which
        // the bare pointer in node relies on.
        return build(r, root, *node, par, nullptr);
    });
    o.set_active(t.active);
    return o;
}

engine::Object& create_tree(engine::Runtime& rt, const std::shared_ptr<const ObjectTemplate>& t, const Bundle* bundle) {
    engine::Object* made = nullptr;
    rt.batch([&] { made = &build(rt, t, *t, nullptr, bundle); });
    return *made;
}

engine::ClipPtr make_clip(const std::string& name, const ClipTemplate& c) {
    const int samples = std::max(1, static_cast<int>(std::lround(c.length * static_cast<float>(c.rate))));
    if (c.frequency <= 0) return engine::AudioClip::create(name, samples, 1, c.rate);
    std::vector<float> data(static_cast<std::size_t>(samples));
    // The phase step per sample: 1000 Hz at a rate of 8000 gives a quarter of pi, so a cycle takes
    // 8 samples and peaks at 0.25 on sample 2.
    const double step = 2 * std::numbers::pi * c.frequency / c.rate;
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<float>(0.25 * std::sin(step * static_cast<double>(i)));
    return engine::AudioClip::from_samples(name, std::move(data), 1, c.rate);
}

std::shared_ptr<const engine::Texture> make_texture(const std::string& name, const TextureTemplate& t) {
    auto tex = std::make_shared<engine::Texture>();
    tex->name = name;
    tex->width = t.width;
    tex->height = t.height;
    tex->rgba.assign(static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4, 0xff);
    return tex;
}

// What a bundle made of an asset before, or what `make` makes now and the bundle keeps.
template <class Ptr, class Make>
Ptr made_once(std::vector<std::pair<const AssetEntry*, Ptr>>& made, const AssetEntry* a, Make make) {
    for (const auto& [entry, p] : made)
        if (entry == a) return p;
    Ptr p = make();
    made.emplace_back(a, p);
    return p;
}

}  // namespace

Bundle::Bundle(std::shared_ptr<const Manifest> manifest) : manifest_(std::move(manifest)) {}
Bundle::~Bundle() = default;

const std::string& Bundle::name() const { return manifest_->name; }

const AssetEntry* Bundle::find(std::string_view name, std::size_t kind) const {
    // Full paths are tried across the whole manifest before any short name, so an exact path wins
    // even over an earlier asset with that short name. Within a pass the first in bundle order
    // wins.
    for (const AssetEntry& a : manifest_->assets)
        if (a.content.index() == kind && a.path == name) return &a;
    for (const AssetEntry& a : manifest_->assets)
        if (a.content.index() == kind && a.short_name == name) return &a;
    return nullptr;
}

engine::Object* Bundle::create(engine::Runtime& rt, std::string_view name) const {
    const AssetEntry* a = find(name, object_kind);
    if (!a) return nullptr;
    return &create_tree(rt, std::get<object_kind>(a->content), this);
}

engine::ClipPtr Bundle::audio_clip(std::string_view name) const {
    const AssetEntry* a = find(name, clip_kind);
    if (!a) return nullptr;
    return made_once(clips_, a, [a] { return make_clip(a->short_name, std::get<clip_kind>(a->content)); });
}

std::shared_ptr<const engine::Texture> Bundle::texture(std::string_view name) const {
    const AssetEntry* a = find(name, texture_kind);
    if (!a) return nullptr;
    return made_once(textures_, a, [a] { return make_texture(a->short_name, std::get<texture_kind>(a->content)); });
}

std::optional<std::string> Bundle::text(std::string_view name) const {
    const AssetEntry* a = find(name, text_kind);
    if (!a) return std::nullopt;
    return std::get<text_kind>(a->content).text;
}

std::vector<std::string> Bundle::asset_names() const {
    std::vector<std::string> out;
    out.reserve(manifest_->assets.size());
    for (const AssetEntry& a : manifest_->assets) out.push_back(a.path);
    return out;
}

std::vector<std::string> Bundle::scene_paths() const {
    std::vector<std::string> out;
    for (const SceneTemplate& s : manifest_->scenes) out.push_back(s.path);
    return out;
}

bool Bundle::add_scene(engine::Runtime& rt, std::string_view path) const {
    for (const SceneTemplate& s : manifest_->scenes) {
        if (s.path != path) continue;
        // Each root is built in a batch of its own, and a scene without roots still counts as
        // found.
        for (const auto& root : s.roots) create_tree(rt, root, this);
        return true;
    }
    return false;
}

}  // namespace bundles
