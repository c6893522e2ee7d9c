// The phone build's identity page in the start-up scene: the user types an organisation code
// and an e-mail address, which become the stored identity.
#pragma once

#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace app {
class intro_scene_to_main_cs;
}

namespace identity {

class identity_page : public engine::Component {
public:
    // Set in the scene: the start-up scene's page controller, which holds the in-memory codes.
    engine::Ref<app::intro_scene_to_main_cs> pages;
    engine::Ref<engine::InputField> InputField_course, InputField_email;
    engine::Ref<engine::Object> enter_code, trigger_first_code_enter;
    engine::Ref<engine::Button> button_submit_code;
    engine::Ref<engine::Text> code_placeholder, email_placeholder;

    std::string code_number_typed, email_number_typed;

    // When the page opens: without a stored identity the fields start keeping what is typed.
    void prepare_entry_fields();
    void submit_course_code();
    void reenter_code();
    void SubmitEmail(const std::string& typed) { email_number_typed = typed; }

private:
    void check_code_correct();
    void bind_entry_fields();
    bool fields_bound_ = false;
};

}  // namespace identity
