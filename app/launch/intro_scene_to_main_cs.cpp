/*
 * Drives a set of canvases, switching all of them off before showing the next. At begin the
 * settings decide the first page: a stored e-mail leads to the identity end page, a submitted one
 * to the registration end page, anything else to the intro. A routine then checks the loaded
 * device and may leave for the main room. Page changes go through `show_page`; the back-button and
 * guide-tab calls only adjust what a page contains and do not open it.
 */
#include "app/launch/intro_scene_to_main_cs.h"

#include "app/identity/identity_page.h"
#include "platform/android.h"
#include "platform/config.h"
#include "platform/settings.h"
#include "platform/vr_input.h"

namespace app {
namespace {

constexpr engine::Color link_colour{0.231f, 0.475f, 0.808f, 1};
constexpr engine::Color selected_colour{1, 0.635f, 0.212f, 1};

// The headsets that skip the pages, in the order they are checked.
constexpr const char* headsets_that_skip_pages[] = {"daydream", "cardboard"};

}  // namespace

void intro_scene_to_main_cs::begin() {
    course_codes_array.fill("");
    if (!settings().has("presentation_num")) settings().set_int("presentation_num", 0);
    // The stored address outranks the `email_submitted` flag: with both present, the identity end
    // page is shown.
    if (identity_stored()) {
        // Asks for as many entries as the array has, seven, because the loop below indexes
        // `stored` up to that count.
        const auto stored = settings().get_string_array("business_code_string", course_codes_array.size());
        for (std::size_t i = 0; i < course_codes_array.size(); ++i) course_codes_array[i] = stored[i];
        canvas_code_end_fn();
    } else if (settings().get_int("email_submitted") == 1) {
        canvas_free_user_end_fn();
    } else {
        canvas_intro_fn();
    }
    // Started after the first page is chosen, so the routine can switch off whatever was just
    // shown.
    start(check_vr_mode());
}

bool intro_scene_to_main_cs::identity_stored() const {
    // An address stored as empty text counts as no identity, just like a missing one.
    return settings().has("user_email") && !settings().get_string("user_email").empty();
}

engine::Routine intro_scene_to_main_cs::check_vr_mode() {
    for (const char* headset : headsets_that_skip_pages) {
        // The device name is read again for each entry. With "cardboard" loaded, the first pass is
        // skipped and the second closes the pages and loads the main room; with neither name
        // loaded, the routine ends without waiting a frame.
        if (service<engine::VrDevice>().loaded_device_name() != headset) continue;
        canvas_turn_off_fn();
        canvas_background->set_active(false);
        co_await engine::next_frame();
        scenes().load("main_room_1");
        co_await engine::next_frame();
    }
}

// ---- Pages ----

void intro_scene_to_main_cs::canvas_turn_off_fn() {
    // The background and the title are not in this list and keep their state: `show_page` sets the
    // title, `check_vr_mode` hides the background.
    for (auto* page : {&canvas_intro, &canvas_free_user, &canvas_code, &canvas_free_user_end, &canvas_code_end,
                       &canvas_guide})
        (*page)->set_active(false);
}

void intro_scene_to_main_cs::show_page(const engine::Ref<engine::Object>& page, Title title) {
    canvas_turn_off_fn();
    page->set_active(true);
    // `keep` leaves the title as the previous page set it: hidden when coming from the guide,
    // visible when coming from the intro.
    if (title != Title::keep) RV_title->set_active(title == Title::show);
}

void intro_scene_to_main_cs::canvas_intro_fn() { show_page(canvas_intro, Title::show); }
void intro_scene_to_main_cs::canvas_free_user_fn() { show_page(canvas_free_user, Title::keep); }
void intro_scene_to_main_cs::canvas_code_fn() {
    show_page(canvas_code, Title::keep);
    // Runs on every opening of the page, not just the first.
    identity_page->prepare_entry_fields();
}
void intro_scene_to_main_cs::canvas_free_user_end_fn() { show_page(canvas_free_user_end, Title::show); }
void intro_scene_to_main_cs::canvas_code_end_fn() { show_page(canvas_code_end, Title::show); }
void intro_scene_to_main_cs::canvas_guide_fn() { show_page(canvas_guide, Title::hide); }

// ---- Back buttons: the button that opened the guide or identity page decides where back leads ----

void intro_scene_to_main_cs::choose_back_button(const BackButtons& set, std::size_t shown) {
    // With `shown` = 1 the second button appears and the first and third are hidden, so earlier
    // choices need no undoing.
    for (std::size_t i = 0; i < set.size(); ++i) (*set[i])->set_active(i == shown);
}

// The order must match the indexes 0 to 2 that the functions below pass. The entries point at this
// component's own members, so a set must not outlive it.
intro_scene_to_main_cs::BackButtons intro_scene_to_main_cs::guide_back_buttons() {
    return {&back_intro, &back_free_user_final, &back_code_final};
}
intro_scene_to_main_cs::BackButtons intro_scene_to_main_cs::code_back_buttons() {
    return {&back_code_intro, &back_code_free_user_final, &back_code_code_final};
}

void intro_scene_to_main_cs::guide_back_intro_fn() { choose_back_button(guide_back_buttons(), 0); }
void intro_scene_to_main_cs::guide_back_free_user_final_fn() { choose_back_button(guide_back_buttons(), 1); }
void intro_scene_to_main_cs::guide_back_code_final_fn() { choose_back_button(guide_back_buttons(), 2); }
void intro_scene_to_main_cs::code_back_intro_fn() { choose_back_button(code_back_buttons(), 0); }
void intro_scene_to_main_cs::code_back_free_user_final_fn() { choose_back_button(code_back_buttons(), 1); }
void intro_scene_to_main_cs::code_back_code_final_fn() { choose_back_button(code_back_buttons(), 2); }

// ---- Guide tabs ----

void intro_scene_to_main_cs::guide_color_nav_links() {
    text_info_obj->set_active(false);
    text_features_obj->set_active(false);
    guide_menu_intro->color = link_colour;
    guide_menu_features->color = link_colour;
}

void intro_scene_to_main_cs::select_guide_tab(const engine::Ref<engine::Object>& body,
                                              const engine::Ref<engine::Text>& link) {
    // Resetting both tabs first means the tab that was open need not be known.
    guide_color_nav_links();
    body->set_active(true);
    // The scroll area has to follow the visible text, or it would go on scrolling the hidden one.
    scroll_view->content = body;
    link->color = selected_colour;
}

void intro_scene_to_main_cs::guide_intro_fn() { select_guide_tab(text_info_obj, guide_menu_intro); }
void intro_scene_to_main_cs::guide_features_fn() { select_guide_tab(text_features_obj, guide_menu_features); }

// ---- Product web pages ----

void intro_scene_to_main_cs::open_product_page(std::string_view path) {
    // The path is appended unchanged, so the slash after the host comes from the callers'
    // literals.
    service<engine::Android>().open_url(config().product_site_host + std::string(path));
}

void intro_scene_to_main_cs::privacy_policy() { open_product_page("/privacy"); }
void intro_scene_to_main_cs::terms_of_use() { open_product_page("/terms-and-conditions"); }

}  // namespace app
