// Small bundles written in the test, served in place of the bundled content.
#pragma once

#include <string>
#include <string_view>

#include "app/bundles/placement.h"
#include "platform/asset_bundles.h"
#include "drive/driver.h"

namespace bundle_test {

inline std::string manifest(std::string_view name, std::string_view assets, std::string_view scenes = "[]") {
    return R"({"format": 1, "name": ")" + std::string(name) + R"(", "assets": [)" + std::string(assets) + R"(], "scenes": )" +
           std::string(scenes) + "}";
}

// The path the media host serves a bundle at, with the default (empty) bundle extension.
inline std::string bundle_path(std::string_view bundle) { return std::string(bundles::host_folder) + std::string(bundle); }

inline std::string bundle_address(drive::Driver& d, std::string_view bundle) {
    return d.rt().config().media_host + bundle_path(bundle);
}

inline void serve(drive::Driver& d, std::string_view bundle, web::sim::Response reply) {
    d.web().on_get(bundle_path(bundle), std::move(reply));
}

inline void serve(drive::Driver& d, std::string_view bundle, const std::string& manifest_text) {
    serve(d, bundle, web::sim::Response::text(manifest_text));
}

// Live objects of that name, shown or not.
inline int count_named(drive::Driver& d, std::string_view name) {
    int n = 0;
    std::function<void(const engine::Object&)> walk = [&](const engine::Object& o) {
        if (o.name() == name) ++n;
        for (const engine::Object* c : o.children()) walk(*c);
    };
    for (const engine::Object* r : d.rt().roots()) walk(*r);
    return n;
}

// The environment a row creates first, or the object its scene bundle adds; empty for a row
// that only fills arrays.
inline std::string anchor_of(const app::PlacementRow& row) {
    for (const app::Action& a : row.actions) {
        if (a.act == app::Act::create) return std::string(a.object);
        if (a.act != app::Act::scene_bundle) continue;
        switch (a.scene_bundle) {
        case app::SceneBundle::lecture_hall: return "lecture_hall_edit";
        case app::SceneBundle::press_conference: return "standing_idle";
        case app::SceneBundle::lift_and_lobby: return "Doors";
        }
    }
    return {};
}

}  // namespace bundle_test
