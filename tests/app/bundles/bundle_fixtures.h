// Small bundles written in the test, served in place of the bundled content.
#pragma once

#include <string>
#include <string_view>

#include "platform/asset_bundles.h"
#include "testing/driver.h"

namespace bundle_test {

inline std::string manifest(std::string_view name, std::string_view assets, std::string_view scenes = "[]") {
    return R"({"format": 1, "name": ")" + std::string(name) + R"(", "assets": [)" + std::string(assets) + R"(], "scenes": )" +
           std::string(scenes) + "}";
}

// The path the media host serves a bundle at, with the default (empty) bundle extension.
inline std::string bundle_path(std::string_view bundle) { return std::string(bundles::host_folder) + std::string(bundle); }

inline std::string bundle_address(testing::Driver& d, std::string_view bundle) {
    return d.rt().config().media_host + bundle_path(bundle);
}

inline void serve(testing::Driver& d, std::string_view bundle, web::sim::Response reply) {
    d.web().on_get(bundle_path(bundle), std::move(reply));
}

inline void serve(testing::Driver& d, std::string_view bundle, const std::string& manifest_text) {
    serve(d, bundle, web::sim::Response::text(manifest_text));
}

// Live objects of that name, shown or not.
inline int count_named(testing::Driver& d, std::string_view name) {
    int n = 0;
    std::function<void(const engine::Object&)> walk = [&](const engine::Object& o) {
        if (o.name() == name) ++n;
        for (const engine::Object* c : o.children()) walk(*c);
    };
    for (const engine::Object* r : d.rt().roots()) walk(*r);
    return n;
}

}  // namespace bundle_test
