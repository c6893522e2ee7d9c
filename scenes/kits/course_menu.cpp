/*
 * Builds the main room's course menu and its course catalogue, two components that work apart from
 * each other. The menu follows the table CourseMain::courses: a first pass makes and wires a
 * canvas for each course, a second pass makes the buttons, some of which sit on those canvases.
 * The catalogue has one hidden description panel, which its course buttons serve, and those
 * buttons go on a parent the caller passes in.
 */
#include "scenes/kits/course_menu.h"

#include <string>

#include "platform/ui.h"

namespace kits {
namespace {

using course::CourseMain;

// The course whose canvas holds the button of each of the last five operations (listening and
// elevator canvases); the others sit on the main canvas.
constexpr std::size_t family_of_extra[] = {10, 2, 4, 5, 4};

// The argument types are deduced from the operation and from the values passed, and both must
// agree exactly: an int for a std::size_t parameter would not compile. Values given here are bound
// to the button and handed to the operation on a press.
template <class T, class... A>
engine::Object& button(engine::SceneBuilder& s, const std::string& name, engine::Object& parent, T& target,
                       void (T::*op)(A...), A... arg) {
    engine::Object& b = s.object(name, &parent);
    auto& btn = b.add<engine::Button>();
    if constexpr (sizeof...(A) == 0)
        btn.bind(target, op);
    else
        btn.bind(target, op, arg...);
    return b;
}

}  // namespace

course::CourseMain& course_menu(engine::SceneBuilder& s, engine::Object& main_canvas) {
    auto& menu = s.object("CourseMain").add<CourseMain>();
    engine::Object& canvas_main = s.object("canvas_main", &main_canvas);
    s.wire(menu, menu.canvas_main, "canvas_main", canvas_main);
    for (const CourseMain::Course& c : CourseMain::courses) {
        // Each canvas is named as its field: "course_sales" opens "canvas_sales".
        engine::Object& canvas = s.object("canvas_" + std::string(c.operation.substr(std::string_view("course_").size())), &main_canvas);
        canvas.set_active(false);
        // The table's member pointer picks the field and the canvas's own name serves as the
        // wiring name, so the operation's name, the canvas and the field have to follow one
        // pattern.
        s.wire(menu, menu.*c.canvas, canvas.name(), canvas);
        button(s, "course_main", canvas, menu, &CourseMain::course_main);
    }
    // A separate pass, because a button may sit on another course's canvas, and that field is
    // filled by the loop above.
    for (std::size_t i = 0; i < CourseMain::courses.size(); ++i) {
        // The first `restorable` courses go on the main canvas, the rest on a family's canvas. For
        // i = restorable + 1 the lookup gives family_of_extra[1] = 2, so the button goes on the
        // canvas of courses[2]. A course added at the end needs its own entry in family_of_extra,
        // and reordering the table means checking the indices there.
        engine::Object& parent = i < CourseMain::restorable
                                     ? canvas_main
                                     : *(menu.*CourseMain::courses[family_of_extra[i - CourseMain::restorable]].canvas);
        // The table index is what the press hands to open_course, so one operation serves all the
        // courses.
        button(s, std::string(CourseMain::courses[i].operation), parent, menu, &CourseMain::open_course, i);
    }
    // A child of the outer canvas, not of canvas_main, so it does not depend on which of the inner
    // canvases is active.
    engine::Object& logo = s.object("rostrava_logo", &main_canvas);
    logo.add<engine::Image>();
    s.wire(menu, menu.rostrava_logo, "rostrava_logo", logo);
    return menu;
}

course::course_desc& course_catalogue(engine::SceneBuilder& s, engine::Object& main_canvas, engine::Object& buttons_parent) {
    using course::course_desc;
    auto& desc = s.object("course_desc").add<course_desc>();
    // Has no parent: it stands beside the main canvas, which the catalogue receives as a reference
    // to switch between the two.
    engine::Object& panel = s.object("course_desc_panel");
    panel.add<engine::CurvedCanvas>();
    panel.set_active(false);
    s.wire(desc, desc.main_canvas, "main_canvas", main_canvas);
    s.wire(desc, desc.course_desc_panel, "course_desc_panel", panel);
    auto text = [&](const std::string& name) -> engine::Text& { return s.object(name, &panel).add<engine::Text>(); };
    s.wire(desc, desc.course_title, "course_title", text("course_title"));
    // The component's array sets the count, so a longer course_overview gets its objects without a
    // change here. The texts are created empty of content; the description is not set in this
    // function.
    for (std::size_t i = 0; i < desc.course_overview.size(); ++i)
        s.wire(desc, desc.course_overview, "course_overview", i, text("course_overview" + std::to_string(i)));
    for (std::size_t i = 0; i < desc.course_learn.size(); ++i)
        s.wire(desc, desc.course_learn, "course_learn", i, text("course_learn" + std::to_string(i)));
    button(s, "back_to_canvas_main", panel, desc, &course_desc::back_to_canvas_main);
    struct Entry {
        const char* name;
        void (course_desc::*op)();
    };
    // Each short name is used as the button's object name and stands beside the operation it
    // calls; nothing checks that the two match.
    constexpr Entry entries[] = {{"pub", &course_desc::pub}, {"sal", &course_desc::sal}, {"ttt", &course_desc::ttt},
                                 {"min", &course_desc::min}, {"net", &course_desc::net}, {"eng", &course_desc::eng},
                                 {"mws", &course_desc::mws}, {"cca", &course_desc::cca}, {"lea", &course_desc::lea},
                                 {"pbs", &course_desc::pbs}, {"pre", &course_desc::pre}};
    // These go on the caller's parent rather than on the panel, so they can be pressed while the
    // panel is hidden.
    for (const Entry& e : entries) button(s, e.name, buttons_parent, desc, e.op);
    return desc;
}

}  // namespace kits
