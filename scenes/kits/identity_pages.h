// The identity fields of the phone build's start-up pages.
#pragma once

#include "app/identity/identity_page.h"
#include "app/identity/input_email.h"
#include "app/launch/intro_scene_to_main_cs.h"
#include "platform/scene.h"

namespace kits {

// On the identity page: `enter_code` with `InputField_course`, `code_placeholder`,
// `InputField_email` and `email_placeholder`, then `button_submit_code`,
// `trigger_first_code_enter` and `reenter_code`. The page controller prepares the fields.
identity::identity_page& identity_fields(engine::SceneBuilder& s, engine::Object& canvas_code,
                                         app::intro_scene_to_main_cs& pages);

// On the registration page: `email_InputField` and `submit_email`, which leads on to the
// registration closing page.
identity::input_email& registration_fields(engine::SceneBuilder& s, engine::Object& canvas_free_user,
                                           app::intro_scene_to_main_cs& pages);

}  // namespace kits
