// The scene table: a row for every registered scene, naming the floor plan of its family and the
// kits it holds beyond that plan. A new scene is a new row (scenes/scene_table.cpp).
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/scene.h"

namespace scenes {

// A kit as a row names it: it places what it holds in the scene being built.
using Kit = void (*)(engine::SceneBuilder&);

// A scene's own kits, in the order they are placed; the places a row leaves empty are null.
using SceneKits = std::array<Kit, 4>;

inline void place(engine::SceneBuilder& s, const SceneKits& kits) {
    for (Kit kit : kits)
        if (kit) kit(s);
}

// What every scene of a family holds; it places the scene's own kits where its plan says.
using FloorPlan = void (*)(engine::SceneBuilder&, const SceneKits&);

struct SceneRow {
    std::string_view scene;
    FloorPlan builder;
    SceneKits kits = {};
};

// Every row, in registration order.
std::span<const SceneRow> scene_table();

}  // namespace scenes
