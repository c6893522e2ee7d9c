// The headset page: the user picks the viewer, which is loaded and enabled before the main room.
#pragma once

#include <string_view>

#include "platform/scene.h"

namespace app {

class enableVR_mode : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Object> canvas_background, canvas_intro, canvas_free_user, canvas_free_user_end,
        canvas_code_end, canvas_headset, black_q_text, black_q_icon;
    int q_icon_pressed_num = 0;

    void select_headset_canvas();
    void q_icon_pressed();
    void load_main_menu_cardboard() { start(enableVR_mode_fn_cardboard()); }
    void load_main_menu_daydream() { start(enableVR_mode_fn_daydream()); }

private:
    engine::Routine enableVR_mode_fn_cardboard() { return switch_to("cardboard"); }
    engine::Routine enableVR_mode_fn_daydream() { return switch_to("daydream"); }
    engine::Routine switch_to(std::string_view device);
};

}  // namespace app
