// The standalone headset's identity panel in the main room: the user types an organisation code
// and an e-mail address on the virtual keyboard, and logs out again.
#pragma once

#include <functional>
#include <string>

#include "app/identity/course_codes.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace usage {
class app_analysis;
}

namespace identity {

class intro_scene_to_main_cs_oculus : public engine::Component {
public:
    // How long the entry keeps `download_trigger` shown, and the logout waits before the reload.
    static constexpr float entry_seconds = 3;
    static constexpr float logout_seconds = 2;

    // Set in the scene.
    engine::Ref<engine::Object> main_canvas, enter_code_btn, code_back_btn, enter_code_input, enter_code;
    engine::Ref<engine::Button> button_submit_code;
    engine::Ref<engine::Text> code_placeholder, email_placeholder, text_email_desc_enter_code;
    engine::Ref<engine::Object> retrieve_info;
    engine::Ref<engine::InputField> InputField_course, InputField_email;
    // What the two fields show as typed (our input fields show their own text).
    engine::Ref<engine::InputField> code_typed_text, email_number_typed_text;
    engine::Ref<engine::Object> keyboard_virtual, keyboard_obj;
    engine::Ref<engine::Renderer> reticle_pointer;   // switched on while the entry is open
    engine::Ref<engine::Object> logout_button1, logout_success_button1, logout_button2, logout_success_button2;
    engine::Ref<engine::Object> download_trigger, EventHub;

    engine::Ref<engine::Object> app_analysis_obj;   // looked up by name when the panel begins
    std::string code_number_typed, email_number_typed;
    // The virtual keyboard types without ending the edit, so submitting reads these copies.
    std::string code_typed_text_TEMP, email_number_typed_text_TEMP;
    CourseCodes course_codes_array;
    // Set in the scene: the logout of the panel's own slide picker (placed nowhere), which deletes
    // every slide deck.
    std::function<void()> delete_slide_decks;

    void begin() override;
    void frame() override;

    void enter_code_fn();
    void back_code_fn();
    void submit_course_code();
    void reenter_code();
    void logout_user1();
    void logout_user2();

private:
    engine::Routine check_code_correct();
    engine::Routine reload_main_menu_after_logout();
    void stop_usage_uploads();
    void start_usage_tracking();
    usage::app_analysis* usage_tracker() const;
};

}  // namespace identity
