#include "app/launch/enable_vr_mode.h"

#include "platform/settings.h"
#include "platform/vr_input.h"

namespace app {

void enableVR_mode::select_headset_canvas() {
    for (auto* page : {&canvas_background, &canvas_intro, &canvas_free_user, &canvas_free_user_end, &canvas_code_end})
        (*page)->set_active(false);
    canvas_headset->set_active(true);
    q_icon_pressed_num = settings().get_int("q_icon_pressed");
    settings().set_int("q_icon_pressed", q_icon_pressed_num + 1);
    // Returning users have seen the explanation: the icon brings it back on demand.
    if (q_icon_pressed_num > 0) {
        black_q_text->set_active(false);
        black_q_icon->set_active(true);
    }
}

void enableVR_mode::q_icon_pressed() {
    black_q_text->set_active(true);
    black_q_icon->set_active(false);
}

engine::Routine enableVR_mode::switch_to(std::string_view device) {
    auto& vr = service<engine::VrDevice>();
    vr.load_device(device);  // its outcome is not tested: VR is enabled in any case
    co_await engine::frames(2);
    canvas_headset->set_active(false);
    vr.enable();
    co_await engine::next_frame();
    scenes().load("main_room_1");
}

}  // namespace app
