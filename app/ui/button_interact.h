// A button's companion for pointer events. The pointer progress sign it owns starts hidden.
#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

namespace app {

class ButtonInteract : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Button> currentHover;
    engine::Ref<engine::Object> pointer_rotate;
    int count_hov = 0;
    int on_click_trig = 0;

    void begin() override;

    // Bound to the pointer's events by scenes; they have nothing to do.
    void OnPointerEnter() {}
    void OnPointerExit() {}
    void TaskOnClick() {}
};

}  // namespace app
