/*
 * Runs the standalone panel's identity entry, reset and logout. Each frame copies the typed texts,
 * a submission works from those copies, and a timed routine then stores the entry and closes the
 * panel. Logout clears the identity and downloads, waits, and reloads the main room. The object
 * carrying the usage tracker is looked up once at the start and may be missing, so each use of the
 * tracker goes through a null check.
 */
#include "app/identity/intro_scene_to_main_cs_oculus.h"

#include "app/branding/company_script.h"
#include "app/identity/identity_entry.h"
#include "app/identity/user_downloads.h"
#include "app/usage/app_analysis.h"
#include "platform/settings.h"

namespace identity {

void intro_scene_to_main_cs_oculus::begin() {
    app_analysis_obj = runtime().find("app_analysis");
    course_codes_array.fill("");
    if (!settings().has("presentation_num")) settings().set_int("presentation_num", 0);
    // An entry stores the whole list, so the saved codes must be in memory first or the next entry
    // would overwrite them. Without an identity, as after a logout, the list starts empty and the
    // next entry replaces what was stored.
    if (identity_stored(settings())) {
        course_codes_array = stored_course_codes(settings());
        enter_code_btn->set_active(false);
    }
}

void intro_scene_to_main_cs_oculus::frame() {
    code_typed_text_TEMP = code_typed_text->text();
    email_number_typed_text_TEMP = email_number_typed_text->text();
}

void intro_scene_to_main_cs_oculus::enter_code_fn() {
    InputField_email->set_enabled(true);
    text_email_desc_enter_code->set_text("Enter your email address.");
    enter_code_btn->set_active(false);
    code_back_btn->set_active(true);
    keyboard_virtual->set_active(true);
    main_canvas->set_active(false);
    reticle_pointer->set_enabled(true);
}

void intro_scene_to_main_cs_oculus::back_code_fn() {
    enter_code_btn->set_active(true);
    code_back_btn->set_active(false);
    keyboard_virtual->set_active(false);
    main_canvas->set_active(true);
    reticle_pointer->set_enabled(false);
    logout_button2->set_active(false);
    logout_success_button2->set_active(false);
}

void intro_scene_to_main_cs_oculus::submit_course_code() {
    logout_button2->set_active(false);
    logout_success_button2->set_active(false);
    code_number_typed = code_typed_text_TEMP;
    email_number_typed = email_number_typed_text_TEMP;
    if (!code_number_typed.empty() && !email_number_typed.empty()) {
        // Stays off until the routine has finished, so that a second press during its wait does
        // not start another one.
        button_submit_code->interactable = false;
        start(check_code_correct());
    }
    mark_required(code_number_typed, email_number_typed, *code_placeholder, *email_placeholder);
}

engine::Routine intro_scene_to_main_cs_oculus::check_code_correct() {
    download_trigger->set_active(true);
    for (auto* part : {&enter_code_input, &keyboard_obj, &retrieve_info, &enter_code}) (*part)->set_active(false);
    // Tracking starts only when this entry created the identity; with an e-mail already stored,
    // just the codes are saved.
    if (store_entry(settings(), course_codes_array, code_number_typed, email_number_typed)) start_usage_tracking();
    co_await engine::seconds(entry_seconds);
    back_code_fn();
    // Has to follow back_code_fn, which shows this button again.
    enter_code_btn->set_active(false);
    // Without a company_script on the hub this step is skipped and the entry still completes.
    if (auto* edition = EventHub->get<branding::company_script>()) edition->apply_company_edition();
    download_trigger->set_active(false);
    button_submit_code->interactable = true;
    retrieve_info->set_active(false);
}

void intro_scene_to_main_cs_oculus::reenter_code() {
    reset_identity(*this, course_codes_array);
    enter_code->set_active(true);
    keyboard_obj->set_active(true);
}

void intro_scene_to_main_cs_oculus::logout_user1() {
    logout_button1->set_active(false);
    logout_success_button1->set_active(true);
    start(reload_main_menu_after_logout());
}

void intro_scene_to_main_cs_oculus::logout_user2() {
    logout_button2->set_active(false);
    logout_success_button2->set_active(true);
    start(reload_main_menu_after_logout());
}

engine::Routine intro_scene_to_main_cs_oculus::reload_main_menu_after_logout() {
    // identity_stored needs a non-empty value, so either of these two steps is enough to end the
    // identity.
    settings().set_string("user_email", "");
    settings().remove("user_email");
    delete_slide_decks();
    delete_user_downloads(runtime().data_folder(), log());
    stop_usage_uploads();
    // Leaves the success button in view for a while before the scene is replaced.
    co_await engine::seconds(logout_seconds);
    scenes().load("main_room_1");
}

// A usage tracker that is missing (none was active when the panel began) leaves the new identity
// to the tracker of a later scene; the entry still completes.
void intro_scene_to_main_cs_oculus::start_usage_tracking() {
    if (auto* tracker = usage_tracker()) tracker->initialise_user_info();
}

void intro_scene_to_main_cs_oculus::stop_usage_uploads() {
    if (auto* tracker = usage_tracker()) tracker->cancel_invokes();
}

usage::app_analysis* intro_scene_to_main_cs_oculus::usage_tracker() const {
    engine::Object* holder = app_analysis_obj.get();
    // Null when the object was not found or carries no tracker; both callers then do nothing.
    return holder ? holder->get<usage::app_analysis>() : nullptr;
}

}  // namespace identity
