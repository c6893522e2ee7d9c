/*
 * Adds the identity controls to two start-up pages that the caller has already made. The code page
 * gets a script on an object of its own, with input fields, placeholders and buttons wired to it,
 * and is given the page controller. The registration page carries its script itself, and its one
 * button calls both that script and the page controller. Three small helpers make a child object
 * with a text, an input field or a captioned button.
 */
#include "scenes/kits/identity_pages.h"

#include <string>

#include "platform/ui.h"

namespace kits {
namespace {

engine::Text& text(engine::SceneBuilder& s, const char* name, engine::Object& parent, const char* content) {
    engine::Text& t = s.object(name, &parent).add<engine::Text>();
    t.set_text(content);
    return t;
}

engine::InputField& field(engine::SceneBuilder& s, const char* name, engine::Object& parent) {
    return s.object(name, &parent).add<engine::InputField>();
}

// The caption is a Text on the same object as the Button, not on a child.
engine::Button& button(engine::SceneBuilder& s, const char* name, engine::Object& parent, const char* caption) {
    engine::Object& o = s.object(name, &parent);
    o.add<engine::Text>().set_text(caption);
    return o.add<engine::Button>();
}

}  // namespace

identity::identity_page& identity_fields(engine::SceneBuilder& s, engine::Object& canvas_code,
                                         app::intro_scene_to_main_cs& pages) {
    auto& page = s.object("identity_page").add<identity::identity_page>();
    s.wire(page, page.pages, "pages", pages);
    // The inputs and their placeholders hang under this group, while submit, the hint and reset
    // hang directly on the canvas, so hiding the group leaves those three in place.
    engine::Object& group = s.object("enter_code", &canvas_code);
    s.wire(page, page.enter_code, "enter_code", group);
    s.wire(page, page.InputField_course, "InputField_course", field(s, "InputField_course", group));
    s.wire(page, page.code_placeholder, "code_placeholder", text(s, "code_placeholder", group, "Enter Code"));
    s.wire(page, page.InputField_email, "InputField_email", field(s, "InputField_email", group));
    s.wire(page, page.email_placeholder, "email_placeholder", text(s, "email_placeholder", group, "Enter Email"));
    s.wire(page, page.button_submit_code, "button_submit_code", button(s, "button_submit_code", canvas_code, "Submit"));
    // Bound through the field that the line above has just wired.
    page.button_submit_code->bind(page, &identity::identity_page::submit_course_code);
    s.wire(page, page.trigger_first_code_enter, "trigger_first_code_enter",
           text(s, "trigger_first_code_enter", canvas_code, "Your organisation gives you the code.").object());
    // The page keeps no reference to this button; it is only bound.
    button(s, "reenter_code", canvas_code, "Reset").bind(page, &identity::identity_page::reenter_code);
    return page;
}

identity::input_email& registration_fields(engine::SceneBuilder& s, engine::Object& canvas_free_user,
                                           app::intro_scene_to_main_cs& pages) {
    auto& registration = canvas_free_user.add<identity::input_email>();
    s.wire(registration, registration.email_InputField, "email_InputField",
           field(s, "email_InputField", canvas_free_user));
    engine::Button& submit = button(s, "submit_email", canvas_free_user, "Register");
    // One click has two handlers: the registration script's submit_email and the controller's step
    // to the closing page. Neither binding looks at the other's result.
    submit.bind(registration, &identity::input_email::submit_email);
    submit.bind(pages, &app::intro_scene_to_main_cs::canvas_free_user_end_fn);
    return registration;
}

}  // namespace kits
