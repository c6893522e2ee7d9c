/*
 * Both switches go through one helper that retargets the keyboard and swaps which field object is
 * visible.
 */
#include "app/identity/keyboard_input_email_code.h"

namespace identity {

// `field` must belong to `shown`: a mismatched pair would leave the keyboard typing into a field
// the user cannot see.
void keyboard_input_email_code::show_form(const engine::Ref<engine::InputField>& field,
                                          const engine::Ref<engine::Object>& shown,
                                          const engine::Ref<engine::Object>& hidden) {
    keyboard_obj->target = field;
    shown->set_active(true);
    hidden->set_active(false);
}

void keyboard_input_email_code::back_to_email_cs() { show_form(email_form, email_form_obj, code_form_obj); }
void keyboard_input_email_code::continue_to_code_cs() { show_form(code_form, code_form_obj, email_form_obj); }

}  // namespace identity
