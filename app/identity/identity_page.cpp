/*
 * Collects a code and an e-mail from two input fields and turns them into the stored identity. The
 * fields' end-of-edit handlers keep the typed values, submission checks that both are present, and
 * the codes themselves live in the start-up scene's page controller.
 */
#include "app/identity/identity_page.h"

#include "app/identity/identity_entry.h"
#include "app/launch/intro_scene_to_main_cs.h"
#include "platform/settings.h"

namespace identity {

void identity_page::prepare_entry_fields() {
    if (!identity_stored(settings())) bind_entry_fields();
}

void identity_page::bind_entry_fields() {
    // Both opening the page and a reset come here; a second binding would run every handler twice
    // per edit.
    if (fields_bound_) return;
    fields_bound_ = true;
    const engine::Ref<identity_page> self(*this);
    InputField_course->on_end_edit.push_back([self](const std::string& typed) { self->code_number_typed = typed; });
    InputField_email->on_end_edit.push_back([self](const std::string& typed) { self->SubmitEmail(typed); });
}

void identity_page::submit_course_code() {
    if (!code_number_typed.empty() && !email_number_typed.empty()) {
        button_submit_code->interactable = false;
        check_code_correct();
    }
    // After a completed entry both values are non-empty, so this changes nothing.
    mark_required(code_number_typed, email_number_typed, *code_placeholder, *email_placeholder);
}

void identity_page::check_code_correct() {
    pages->code_back_code_final_fn();
    button_submit_code->object().set_active(false);
    enter_code->set_active(false);
    if (store_entry(settings(), pages->course_codes_array, code_number_typed, email_number_typed))
        trigger_first_code_enter->set_active(false);
    button_submit_code->interactable = true;
}

void identity_page::reenter_code() {
    reset_identity(*this, pages->course_codes_array);
    enter_code->set_active(true);
    button_submit_code->object().set_active(true);
    // If an identity was stored when the page opened, the fields were left unbound, and without
    // this nothing typed after the reset would be kept.
    bind_entry_fields();
}

}  // namespace identity
