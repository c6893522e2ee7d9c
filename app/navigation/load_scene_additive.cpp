/*
 * Finds the active scene in the variant table and adds the base room of the first match; a scene
 * without a row adds nothing.
 */
#include "app/navigation/load_scene_additive.h"

#include "app/navigation/scene_tables.h"

namespace navigation {

void load_scene_additive::begin() {
    const std::string& active = scenes().active_name();
    for (const Variant& row : variants)
        if (row.scene == active) {
            scenes().load_additive(row.base_room);
            return;
        }
}

}  // namespace navigation
