// The virtual keyboard's switch between the identity panel's e-mail and code fields: one field
// is shown at a time, and the keyboard types into the one shown.
#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

namespace identity {

class keyboard_input_email_code : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::VirtualKeyboard> keyboard_obj;
    engine::Ref<engine::InputField> email_form, code_form;
    engine::Ref<engine::Object> email_form_obj, code_form_obj;

    void back_to_email_cs();
    void continue_to_code_cs();

private:
    void show_form(const engine::Ref<engine::InputField>& field, const engine::Ref<engine::Object>& shown,
                   const engine::Ref<engine::Object>& hidden);
};

}  // namespace identity
