/*
 * Matches the active scene's name against a table and activates the panel numbered in the first
 * matching row; a scene without a row shows nothing.
 */
#include "app/navigation/additive_main_room_intro.h"

#include <array>

#include "app/navigation/scene_tables.h"

namespace navigation {

void additive_main_room_intro::begin() {
    const std::string& active = scenes().active_name();
    for (const IntroRow& row : intro_rows)
        if (row.scene == active) {
            panel(row.panel)->set_active(true);
            return;
        }
}

engine::Ref<engine::Object>& additive_main_room_intro::panel(int number) {
    const std::array<engine::Ref<engine::Object>*, 5> panels{&scene_intro1, &scene_intro2, &scene_intro3,
                                                             &scene_intro4, &scene_intro5};
    // Numbers start at 1, so panel 3 is index 2; `at` throws for a number outside 1 to 5.
    return *panels.at(static_cast<std::size_t>(number - 1));
}

}  // namespace navigation
