/*
 * Builds the headset's identity panel from a table of parts, then connects it. Each row is placed
 * under its parent, and its button, if it has an operation, is bound either to the panel script or
 * to the keyboard script, both of which sit on the root object. Further tables then wire the
 * placed objects to the panel's fields by name. Objects from the main room are wired next, and the
 * keyboard comes last because it takes its input fields from the panel's wired references.
 */
#include "scenes/kits/identity_panel.h"

#include <map>
#include <string>
#include <variant>

#include "app/identity/keyboard_input_email_code.h"
#include "course/slides/pick_pres.h"

namespace kits {
namespace {

using Panel = identity::intro_scene_to_main_cs_oculus;
using Switch = identity::keyboard_input_email_code;
using Op = std::variant<std::monostate, void (Panel::*)(), void (Switch::*)()>;

// Decides which components a part receives when it is placed; a group receives none.
enum class Kind { group, canvas, text, field, button, keyboard };

// One row of the layout. The operation's type selects the script that a button calls, and a row
// without one holds the monostate.
struct Part {
    const char* name;
    const char* parent;   // "" for the panel itself
    // The part's own flag only: InputField_course is marked shown although its parent
    // code_form_obj starts hidden.
    bool shown;
    Kind kind;
    const char* text = "";
    Op op = {};
};

// A parent must stand above its children, because placing looks it up among the parts already
// made. Names must be unique across the whole table, not just under one parent, since they are the
// lookup keys. At the start the e-mail form is shown and the code form hidden.
const Part parts[] = {
    {"enter_code_btn", "", true, Kind::button, "Enter code", &Panel::enter_code_fn},
    {"logout_button1", "", false, Kind::button, "Log out", &Panel::logout_user1},
    {"logout_success_button1", "", false, Kind::text, "Logged out"},
    {"keyboard_virtual", "", false, Kind::canvas},
    {"text_email_desc_enter_code", "keyboard_virtual", true, Kind::text},
    {"enter_code_input", "keyboard_virtual", true, Kind::group},
    {"enter_code", "enter_code_input", true, Kind::group},
    {"email_form_obj", "enter_code", true, Kind::group},
    {"InputField_email", "email_form_obj", true, Kind::field},
    {"email_placeholder", "email_form_obj", true, Kind::text, "Enter Email"},
    {"continue_to_code_cs", "email_form_obj", true, Kind::button, "Next", &Switch::continue_to_code_cs},
    {"code_form_obj", "enter_code", false, Kind::group},
    {"InputField_course", "code_form_obj", true, Kind::field},
    {"code_placeholder", "code_form_obj", true, Kind::text, "Enter Code"},
    {"back_to_email_cs", "code_form_obj", true, Kind::button, "Back", &Switch::back_to_email_cs},
    {"button_submit_code", "enter_code_input", true, Kind::button, "Submit", &Panel::submit_course_code},
    {"keyboard_obj", "keyboard_virtual", true, Kind::keyboard},
    {"retrieve_info", "keyboard_virtual", false, Kind::text, "Retrieving your details..."},
    {"code_back_btn", "keyboard_virtual", true, Kind::button, "Back", &Panel::back_code_fn},
    {"reenter_code", "keyboard_virtual", true, Kind::button, "Reset", &Panel::reenter_code},
    {"logout_button2", "keyboard_virtual", true, Kind::button, "Log out", &Panel::logout_user2},
    {"logout_success_button2", "keyboard_virtual", false, Kind::text, "Logged out"},
};

// Looked up from the camera rig, so each step has to match the name of a child there.
constexpr const char* reticle_path = "TrackingSpace/CenterEyeCamera/GazePointer/HeadPointerReticle";

// Ties a placed object, or a component on it, to a field of the panel.
template <class T>
struct Wire {
    const char* name;
    engine::Ref<T> Panel::*field;
    // Defaults to the object name in the same row; the typed-text rows override it because two
    // fields there refer to one input field.
    const char* field_name = name;   // the reference is named after its object unless said here
};

const Wire<engine::Object> panel_objects[] = {
    {"enter_code_btn", &Panel::enter_code_btn},
    {"code_back_btn", &Panel::code_back_btn},
    {"enter_code_input", &Panel::enter_code_input},
    {"enter_code", &Panel::enter_code},
    {"retrieve_info", &Panel::retrieve_info},
    {"keyboard_virtual", &Panel::keyboard_virtual},
    {"keyboard_obj", &Panel::keyboard_obj},
    {"logout_button1", &Panel::logout_button1},
    {"logout_success_button1", &Panel::logout_success_button1},
    {"logout_button2", &Panel::logout_button2},
    {"logout_success_button2", &Panel::logout_success_button2},
};
// These rows need parts whose kind adds a Text, since the component is fetched and dereferenced.
const Wire<engine::Text> panel_texts[] = {
    {"code_placeholder", &Panel::code_placeholder},
    {"email_placeholder", &Panel::email_placeholder},
    {"text_email_desc_enter_code", &Panel::text_email_desc_enter_code},
};
// Our input fields show what is typed in them, so they are their own typed texts.
const Wire<engine::InputField> panel_fields[] = {
    {"InputField_course", &Panel::InputField_course},
    {"InputField_email", &Panel::InputField_email},
    {"InputField_course", &Panel::code_typed_text, "code_typed_text"},
    {"InputField_email", &Panel::email_number_typed_text, "email_number_typed_text"},
};

// Places parts and remembers them by name, so that the wiring can find them later. It holds plain
// pointers and does not own the objects.
class Layout {
public:
    Layout(engine::SceneBuilder& s, engine::Object& root) : s_(s), root_(root) {}

    engine::Object& place(const Part& p) {
        // at() throws if the named parent has not been placed yet, so a row in the wrong order
        // fails here.
        engine::Object& o = s_.object(p.name, *p.parent ? made_.at(p.parent) : &root_);
        o.set_active(p.shown);
        // emplace keeps the first entry for a name, so a repeated name would leave later lookups
        // on the earlier object.
        made_.emplace(p.name, &o);
        switch (p.kind) {
        case Kind::group: break;
        case Kind::canvas: o.add<engine::CurvedCanvas>(); break;
        case Kind::text: o.add<engine::Text>().set_text(p.text); break;
        case Kind::field: o.add<engine::InputField>(); break;
        // A button gets two components, its caption as a Text and the Button itself.
        case Kind::button:
            o.add<engine::Text>().set_text(p.text);
            o.add<engine::Button>();
            break;
        case Kind::keyboard: o.add<engine::VirtualKeyboard>(); break;
        }
        return o;
    }

    // Throws std::out_of_range for a name that was never placed.
    engine::Object& operator[](const std::string& name) const { return *made_.at(name); }
    template <class T>
    T& part(const std::string& name) const { return *made_.at(name)->get<T>(); }

private:
    engine::SceneBuilder& s_;
    engine::Object& root_;
    std::map<std::string, engine::Object*> made_;
};

// Picks the call by the type the operation holds: a Panel method is bound to the panel, a Switch
// method to the keyboard script, and the monostate does nothing. The button pointer is used only
// in the first two cases, so any row with an operation has to be of the button kind.
struct Binder {
    engine::Button* button;
    Panel& panel;
    Switch& keyboard;
    void operator()(std::monostate) const {}
    void operator()(void (Panel::*op)()) const { button->bind(panel, op); }
    void operator()(void (Switch::*op)()) const { button->bind(keyboard, op); }
};

}  // namespace

identity::intro_scene_to_main_cs_oculus& identity_panel(engine::SceneBuilder& s, const IdentityPanelPlaces& places) {
    engine::Object& root = s.object("identity_panel", &places.parent);
    auto& panel = root.add<Panel>();
    auto& keyboard = root.add<Switch>();

    Layout layout(s, root);
    // Placing and binding happen row by row. For continue_to_code_cs, the object is made under
    // email_form_obj, its Button is fetched, and the click is bound to the keyboard script because
    // the operation is a Switch method.
    for (const Part& p : parts) std::visit(Binder{layout.place(p).get<engine::Button>(), panel, keyboard}, p.op);

    // The three loops differ only in what they fetch: the object itself, its Text, or its
    // InputField. They need all parts to be placed.
    for (const auto& w : panel_objects) s.wire(panel, panel.*w.field, w.field_name, layout[w.name]);
    for (const auto& w : panel_texts) s.wire(panel, panel.*w.field, w.field_name, layout.part<engine::Text>(w.name));
    for (const auto& w : panel_fields)
        s.wire(panel, panel.*w.field, w.field_name, layout.part<engine::InputField>(w.name));
    s.wire(panel, panel.button_submit_code, "button_submit_code", layout.part<engine::Button>("button_submit_code"));
    s.wire(panel, panel.main_canvas, "main_canvas", places.main_canvas);
    // Both the child and its Renderer are dereferenced, so the rig passed in must already contain
    // the whole reticle path.
    s.wire(panel, panel.reticle_pointer, "reticle_pointer",
           places.camera_rig.child(reticle_path)->get<engine::Renderer>());
    s.wire(panel, panel.download_trigger, "download_trigger", places.download_trigger);
    s.wire(panel, panel.EventHub, "EventHub", places.event_hub);
    // Never shown, so it never lists its decks on a panel of its own.
    engine::Object& picker = s.object("pick_pres", &root);
    picker.set_active(false);
    // The panel is given a callable instead of the picker itself; the callable holds a Ref to the
    // picker and runs its logout_user_fn.
    panel.delete_slide_decks = [decks = engine::Ref<course::pick_pres>(picker.add<course::pick_pres>())] {
        decks->logout_user_fn();
    };

    auto& keys = layout.part<engine::VirtualKeyboard>("keyboard_obj");
    s.wire(keyboard, keyboard.keyboard_obj, "keyboard_obj", keys);
    // Typing goes to the e-mail field first, in step with the form that the table shows at the
    // start. The field was wired by the loop above, so this cannot move ahead of it.
    s.wire(keys, keys.target, "target", panel.InputField_email);
    s.wire(keyboard, keyboard.email_form, "email_form", panel.InputField_email);
    s.wire(keyboard, keyboard.code_form, "code_form", panel.InputField_course);
    s.wire(keyboard, keyboard.email_form_obj, "email_form_obj", layout["email_form_obj"]);
    s.wire(keyboard, keyboard.code_form_obj, "code_form_obj", layout["code_form_obj"]);
    return panel;
}

}  // namespace kits
