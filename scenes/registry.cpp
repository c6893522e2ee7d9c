/*
 * Turns the rows of the scene table into entries of an engine::SceneRegistry. Each entry is a
 * callback that runs the row's floor plan with the row's kits when the scene is built, so
 * registering a scene places nothing yet. The full registry is made once, on first use, while
 * register_intro_scene adds a single row to a registry that the caller owns.
 */
#include "scenes/registry.h"

#include <algorithm>
#include <string>

#include "scenes/families.h"

namespace scenes {
namespace {

void register_row(engine::SceneRegistry& reg, const SceneRow& row) {
    // The callback keeps a pointer to the row, not a copy, and runs long after this call. That
    // works because the rows are a static array; a row from a temporary table would dangle.
    reg.add(std::string(row.scene), [row = &row](engine::SceneBuilder& s) { row->builder(s, row->kits); });
}

}  // namespace

void register_intro_scene(engine::SceneRegistry& reg) {
    // Searches by the scene field and dereferences the result directly, so the table must keep a
    // row with exactly this name.
    register_row(reg, *std::ranges::find(scene_table(), "intro_scene", &SceneRow::scene));
}

const engine::SceneRegistry& registry() {
    // A function-local static: the first call fills it in table order, later calls return the same
    // object, and the language makes that first initialisation thread-safe.
    static const engine::SceneRegistry r = [] {
        engine::SceneRegistry reg;
        for (const SceneRow& row : scene_table()) register_row(reg, row);
        return reg;
    }();
    return r;
}

}  // namespace scenes
