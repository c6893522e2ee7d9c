// Placed in a room with intro panels: when the room begins, shows the panel that belongs to the
// active scene (the room's own, or that of the variant that added the room). It never hides one.
#pragma once

#include "platform/scene.h"

namespace navigation {

class additive_main_room_intro : public engine::Component {
public:
    // Set in the scene: the room's intro panels, hidden when it begins.
    engine::Ref<engine::Object> scene_intro1, scene_intro2, scene_intro3, scene_intro4, scene_intro5;

    // `scene_intro1` to `scene_intro5` by number.
    engine::Ref<engine::Object>& panel(int number);

    void begin() override;
};

}  // namespace navigation
