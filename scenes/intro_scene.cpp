// The phone build's start-up scene: the intro, guide, identity and closing pages, the headset
// page, the storage-permission page and the device components.
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "app/launch/enable_vr_mode.h"
#include "app/launch/intro_scene_to_main_cs.h"
#include "app/launch/permissions_flow_manager.h"
#include "app/ui/change_text_properties.h"
#include "platform/ui.h"
#include "scenes/families.h"
#include "scenes/kits/camera_rig.h"
#include "scenes/kits/device_setup.h"
#include "scenes/kits/event_hub.h"
#include "scenes/kits/identity_pages.h"
#include "scenes/kits/usage_tracker.h"

namespace scenes {
namespace {

using Pages = app::intro_scene_to_main_cs;
using Headset = app::enableVR_mode;
using Permissions = app::PermissionsFlowManager;
using Op = std::variant<void (Pages::*)(), void (Headset::*)(), void (Permissions::*)()>;

// Selects the one component that Layout::place adds to a panel. The switch there has no default,
// so a new kind without a case would give an object with no component.
enum class Kind { canvas, text, scroll_area, image };

// A panel of the scene: its parent ("" for the scene root), whether it starts shown, its text.
struct Panel {
    const char* name;
    // Must name something placed earlier: make() looks it up with at(), which throws on an unknown
    // name.
    const char* parent;
    bool shown;
    Kind kind;
    // Read for the text kind alone; the other kinds leave it at the default.
    const char* text = "";
};

// Parents stand before their children, because each row is built as it is read. Of the canvases,
// the background, the intro and the permission page start shown. The guide's two texts share one
// scroll area, and text_info_obj is the one that starts shown, in step with the scroll content
// wired in intro_scene().
const Panel panels[] = {
    {"canvas_background", "", true, Kind::canvas},
    {"RV_title", "canvas_background", true, Kind::text, "Rostrava"},
    {"canvas_intro", "", true, Kind::canvas},
    {"canvas_intro_body", "canvas_intro", true, Kind::text,
     "Welcome. Practise presentations, interviews and everyday conversations at work in virtual rooms, "
     "and get feedback on every speech."},
    {"canvas_free_user", "", false, Kind::canvas},
    {"canvas_free_user_body", "canvas_free_user", true, Kind::text, "Enter your email address to register."},
    {"canvas_code", "", false, Kind::canvas},
    {"canvas_code_body", "canvas_code", true, Kind::text, "Enter your organisation's code and your email address."},
    {"canvas_free_user_end", "", false, Kind::canvas},
    {"canvas_free_user_end_body", "canvas_free_user_end", true, Kind::text, "Thank you for registering. Choose your headset to begin."},
    {"canvas_code_end", "", false, Kind::canvas},
    {"canvas_code_end_body", "canvas_code_end", true, Kind::text, "Your account is ready. Choose your headset to begin."},
    {"canvas_guide", "", false, Kind::canvas},
    {"scroll_view", "canvas_guide", true, Kind::scroll_area},
    {"text_info_obj", "scroll_view", true, Kind::text,
     "Each room puts you in front of an audience. Press Begin, speak, and press Stop: the analysis shows your "
     "pace, hesitations, keywords, loudness and eye contact."},
    {"text_features_obj", "scroll_view", false, Kind::text,
     "Practice rooms, course lessons with quizzes, your own slides and notes, recorded questions from the "
     "audience, progress statistics, and live training with colleagues."},
    {"canvas_headset", "", false, Kind::canvas},
    {"black_q_text", "canvas_headset", true, Kind::text,
     "Choose how you point: by turning your head towards a button and holding your gaze, or with a hand "
     "controller."},
    {"black_q_icon", "canvas_headset", false, Kind::image},
    {"permission_canvas", "", true, Kind::canvas},
    {"statusText", "permission_canvas", true, Kind::text, ""},
};

// A button: where it sits, whether it starts shown, its caption and the operations it calls in
// order (opening the guide or identity page also chooses where their back button leads).
struct ButtonRow {
    const char* name;
    const char* parent;
    bool shown;
    const char* caption;
    // Each entry is bound to the button in this order, so the operation that opens a page stands
    // before the one that picks its back button.
    std::vector<Op> ops;
};

// The guide and the code page hold three Back buttons each, one per page they can be opened from,
// and only the one to the intro starts shown. For example, Guide on canvas_free_user_end calls
// canvas_guide_fn and then guide_back_free_user_final_fn; the matching button,
// back_free_user_final, calls canvas_free_user_end_fn. A new page that opens the guide needs its
// own Back button, its own choosing operation and a row in page_refs.
const ButtonRow buttons[] = {
    {"canvas_free_user_fn", "canvas_intro", true, "Register", {&Pages::canvas_free_user_fn}},
    {"canvas_code_fn", "canvas_intro", true, "I have a code", {&Pages::canvas_code_fn, &Pages::code_back_intro_fn}},
    {"canvas_guide_fn", "canvas_intro", true, "Guide", {&Pages::canvas_guide_fn, &Pages::guide_back_intro_fn}},
    {"select_headset_canvas", "canvas_intro", true, "Start", {&Headset::select_headset_canvas}},
    {"privacy_policy", "canvas_intro", true, "Privacy policy", {&Pages::privacy_policy}},
    {"terms_of_use", "canvas_intro", true, "Terms of use", {&Pages::terms_of_use}},
    {"canvas_intro_fn", "canvas_free_user", true, "Back", {&Pages::canvas_intro_fn}},
    {"canvas_code_fn", "canvas_free_user_end", true, "I have a code",
     {&Pages::canvas_code_fn, &Pages::code_back_free_user_final_fn}},
    {"canvas_guide_fn", "canvas_free_user_end", true, "Guide",
     {&Pages::canvas_guide_fn, &Pages::guide_back_free_user_final_fn}},
    {"select_headset_canvas", "canvas_free_user_end", true, "Start", {&Headset::select_headset_canvas}},
    {"canvas_code_fn", "canvas_code_end", true, "My code", {&Pages::canvas_code_fn, &Pages::code_back_code_final_fn}},
    {"canvas_guide_fn", "canvas_code_end", true, "Guide", {&Pages::canvas_guide_fn, &Pages::guide_back_code_final_fn}},
    {"select_headset_canvas", "canvas_code_end", true, "Start", {&Headset::select_headset_canvas}},
    {"guide_menu_intro", "canvas_guide", true, "Introduction", {&Pages::guide_intro_fn}},
    {"guide_menu_features", "canvas_guide", true, "Features", {&Pages::guide_features_fn}},
    {"back_intro", "canvas_guide", true, "Back", {&Pages::canvas_intro_fn}},
    {"back_free_user_final", "canvas_guide", false, "Back", {&Pages::canvas_free_user_end_fn}},
    {"back_code_final", "canvas_guide", false, "Back", {&Pages::canvas_code_end_fn}},
    {"back_code_intro", "canvas_code", true, "Back", {&Pages::canvas_intro_fn}},
    {"back_code_free_user_final", "canvas_code", false, "Back", {&Pages::canvas_free_user_end_fn}},
    {"back_code_code_final", "canvas_code", false, "Back", {&Pages::canvas_code_end_fn}},
    {"load_main_menu_cardboard", "canvas_headset", true, "Gaze pointer", {&Headset::load_main_menu_cardboard}},
    {"load_main_menu_daydream", "canvas_headset", true, "Hand controller", {&Headset::load_main_menu_daydream}},
    {"q_icon_pressed", "black_q_icon", true, "?", {&Headset::q_icon_pressed}},
    {"RequestPermissions", "permission_canvas", true, "Allow access", {&Permissions::RequestPermissions}},
    {"CheckPermission", "permission_canvas", true, "Check access", {&Permissions::CheckPermission}},
};

// Builds objects from table rows and remembers them by name, so that later rows can find their
// parents and the wiring can find its targets. Panels and buttons share one set of names.
class Layout {
public:
    explicit Layout(engine::SceneBuilder& s) : s_(s) {}

    void place(const Panel& p) {
        engine::Object& o = make(p.name, p.parent, p.shown);
        switch (p.kind) {
        case Kind::canvas: o.add<engine::Canvas>(); break;
        case Kind::text: o.add<engine::Text>().set_text(p.text); break;
        case Kind::scroll_area: o.add<engine::ScrollArea>(); break;
        case Kind::image: o.add<engine::Image>(); break;
        }
    }

    // The caption and the button sit on the same object, which is why the guide's menu buttons can
    // also be wired as texts. The button is returned so that the caller can bind its operations.
    engine::Button& place(const ButtonRow& b) {
        engine::Object& o = make(b.name, b.parent, b.shown);
        o.add<engine::Text>().set_text(b.caption);
        return o.add<engine::Button>();
    }

    // Uses at() so that a misspelt name throws while the scene is being built; the map's own
    // operator[] would insert a null pointer, which would then be dereferenced. A name used on
    // several pages gives the object placed first.
    engine::Object& operator[](const std::string& name) const { return *made_.at(name); }

private:
    engine::Object& make(const char* name, const char* parent, bool shown) {
        // An empty parent string is tested by its first character and puts the object at the scene
        // root.
        engine::Object& o = s_.object(name, *parent ? made_.at(parent) : nullptr);
        o.set_active(shown);
        // Buttons are reached by name only while shown, so one name may serve on several pages;
        // none of those is referenced, so keeping the first is enough.
        made_.emplace(name, &o);
        return o;
    }

    engine::SceneBuilder& s_;
    // Plain pointers that own nothing. They are needed only while intro_scene() runs, and the
    // objects must stay at their addresses until then.
    std::map<std::string, engine::Object*> made_;
};

// Binds each operation of a row to the component that offers it.
struct Binder {
    engine::Button& button;
    Pages& pages;
    Headset& headset;
    Permissions& permissions;
    // std::visit picks the overload from the class in the operation's type, so a button row never
    // names its component. Adding another class to Op without an overload here does not compile.
    void operator()(void (Pages::*op)()) const { button.bind(pages, op); }
    void operator()(void (Headset::*op)()) const { button.bind(headset, op); }
    void operator()(void (Permissions::*op)()) const { button.bind(permissions, op); }
};

// A reference set in the scene; the object it points to carries the reference's name.
template <class C>
struct ObjectRef {
    // Used twice by wire(): as the name of the reference and as the key of the object in the
    // layout.
    const char* name;
    // A pointer to member, so the tables can be constants written before the components exist.
    engine::Ref<engine::Object> C::*field;
};

// The back_ entries are buttons, not panels, so this table can be wired only after both tables
// have been placed. Names shared by several buttons, such as canvas_guide_fn, do not belong here:
// the lookup would give the first of them.
const ObjectRef<Pages> page_refs[] = {
    {"canvas_intro", &Pages::canvas_intro},
    {"canvas_free_user", &Pages::canvas_free_user},
    {"canvas_code", &Pages::canvas_code},
    {"canvas_free_user_end", &Pages::canvas_free_user_end},
    {"canvas_code_end", &Pages::canvas_code_end},
    {"canvas_guide", &Pages::canvas_guide},
    {"canvas_background", &Pages::canvas_background},
    {"RV_title", &Pages::RV_title},
    {"text_info_obj", &Pages::text_info_obj},
    {"text_features_obj", &Pages::text_features_obj},
    {"back_intro", &Pages::back_intro},
    {"back_free_user_final", &Pages::back_free_user_final},
    {"back_code_final", &Pages::back_code_final},
    {"back_code_intro", &Pages::back_code_intro},
    {"back_code_free_user_final", &Pages::back_code_free_user_final},
    {"back_code_code_final", &Pages::back_code_code_final},
};

// Several of these canvases are in page_refs as well: two components refer to the same objects and
// can both show or hide them. The three pages with a Start button, canvas_intro,
// canvas_free_user_end and canvas_code_end, are among them.
const ObjectRef<Headset> headset_refs[] = {
    {"canvas_background", &Headset::canvas_background},
    {"canvas_intro", &Headset::canvas_intro},
    {"canvas_free_user", &Headset::canvas_free_user},
    {"canvas_free_user_end", &Headset::canvas_free_user_end},
    {"canvas_code_end", &Headset::canvas_code_end},
    {"canvas_headset", &Headset::canvas_headset},
    {"black_q_text", &Headset::black_q_text},
    {"black_q_icon", &Headset::black_q_icon},
};

// A table of one row, so that this component goes through the same wire() as the others. Its
// statusText is a text component, not an object, and is wired separately.
const ObjectRef<Permissions> permission_refs[] = {
    {"permission_canvas", &Permissions::permission_canvas},
};

// N is deduced from the table, so a row added to it is wired without a change here. C ties the
// table to its component: passing another component's table does not compile.
template <class C, std::size_t N>
void wire(engine::SceneBuilder& s, C& component, const ObjectRef<C> (&refs)[N], const Layout& l) {
    for (const auto& r : refs) s.wire(component, component.*r.field, r.name, l[r.name]);
}

}  // namespace

// Builds the scene in dependency order: shared kits, panels, the components that act on them, the
// buttons bound to those components, and then the references. The order also decides when objects
// begin and run, so moving a step can change behaviour even where it still builds.
void intro_scene(engine::SceneBuilder& s, const SceneKits& own) {
    kits::camera_rig(s);
    kits::event_hub(s);
    kits::usage_tracker(s);
    kits::device_components(s);
    s.object("change_text_properties").add<app::change_text_properties>();

    Layout layout(s);
    // Panels come before the buttons because every button has a panel for its parent.
    for (const Panel& p : panels) layout.place(p);

    engine::Object& controller = s.object("intro_scene_to_main_cs");
    // The components are added before the button loop because each binding needs the instance it
    // will call. Pages and headset share one object; permissions has its own.
    auto& pages = controller.add<Pages>();
    auto& headset = controller.add<Headset>();
    auto& permissions = s.object("PermissionsFlowManager").add<Permissions>();
    for (const ButtonRow& row : buttons) {
        const Binder bind{layout.place(row), pages, headset, permissions};
        for (const Op& op : row.ops) std::visit(bind, op);
    }
    wire(s, pages, page_refs, layout);
    wire(s, headset, headset_refs, layout);
    wire(s, permissions, permission_refs, layout);
    // The dereference relies on the scroll_view row having the kind scroll_area; with another kind
    // there would be no such component to find.
    auto& scroll_view = *layout["scroll_view"].get<engine::ScrollArea>();
    s.wire(pages, pages.scroll_view, "scroll_view", scroll_view);
    // Reads pages.text_info_obj, so it must follow the wiring of page_refs, which fills that
    // field.
    s.wire(scroll_view, scroll_view.content, "content", pages.text_info_obj);
    // Wired by hand, as ObjectRef covers only fields that refer to objects and this one takes a
    // text.
    s.wire(pages, pages.guide_menu_intro, "guide_menu_intro", layout["guide_menu_intro"].get<engine::Text>());
    s.wire(pages, pages.guide_menu_features, "guide_menu_features", layout["guide_menu_features"].get<engine::Text>());
    s.wire(permissions, permissions.statusText, "statusText", layout["statusText"].get<engine::Text>());
    // The fields go under canvas_code, and what the kit returns becomes the target of
    // identity_page.
    s.wire(pages, pages.identity_page, "identity_page", kits::identity_fields(s, layout["canvas_code"], pages));
    kits::registration_fields(s, layout["canvas_free_user"], pages);
    // The scene's own kits come last, after everything built above.
    place(s, own);
}

}  // namespace scenes
