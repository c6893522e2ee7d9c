// The standalone headset's identity panel of the main room, with its virtual keyboard.
#pragma once

#include "app/identity/intro_scene_to_main_cs_oculus.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace kits {

// What the panel works with that the main room already holds.
struct IdentityPanelPlaces {
    engine::Object& parent;             // the panel shows while this does
    engine::Object& main_canvas;        // hidden while the entry is open
    engine::Object& camera_rig;         // whose head-pointer reticle shows while the entry is open
    engine::Object& download_trigger;
    engine::Object& event_hub;
};

// "identity_panel" with `enter_code_btn`, `logout_button1` and `logout_success_button1`, and the
// entry panel `keyboard_virtual` (hidden): `keyboard_obj`, `enter_code_input` / `enter_code`
// with the e-mail form `email_form_obj` (`InputField_email`, `email_placeholder`,
// `continue_to_code_cs`) and the code form `code_form_obj` (hidden: `InputField_course`,
// `code_placeholder`, `back_to_email_cs`), `button_submit_code`, `text_email_desc_enter_code`,
// `retrieve_info` (hidden), `code_back_btn`, `reenter_code`, `logout_button2` and
// `logout_success_button2` (hidden).
identity::intro_scene_to_main_cs_oculus& identity_panel(engine::SceneBuilder& s, const IdentityPanelPlaces& places);

}  // namespace kits
