/*
 * Builds the feedback panel of a shared session: a list for picking a user, a rating form and a
 * display of the results. They hang under one root, which carries the network view and the
 * voip_feedback component. The buttons made here are bound to that component and the panels are
 * wired into its fields, so it decides what is shown next, and this code sets only the starting
 * state. At first the two entry buttons are visible while the list, the form and the results are
 * hidden.
 */
#include "scenes/kits/voip_feedback_panel.h"

#include <string>

#include "live/voip_feedback/voip_feedback.h"
#include "platform/multiplayer.h"
#include "platform/ui.h"

namespace kits {
namespace {

using live::voip_feedback;
using F = voip_feedback;

// The one name serves as both object name and wiring name, so the two cannot drift apart.
engine::Object& panel(engine::SceneBuilder& s, F& f, engine::Ref<engine::Object>& field, const char* name,
                      engine::Object* parent, bool shown) {
    engine::Object& o = s.object(name, parent);
    o.set_active(shown);
    s.wire(f, field, name, o);
    return o;
}

// A is deduced from the method and from the arguments, and the two have to agree exactly. That is
// why the loops that pass a number count in int: a std::size_t counter would not compile against a
// method that takes int.
template <class... A>
engine::Object& op_button(engine::SceneBuilder& s, F& f, std::string name, engine::Object* parent, void (F::*op)(A...),
                          A... arg) {
    engine::Object& o = s.object(std::move(name), parent);
    o.add<engine::Image>();
    o.add<engine::Button>().bind(f, op, arg...);
    return o;
}

engine::Text& text(engine::SceneBuilder& s, const std::string& name, engine::Object* parent) {
    return s.object(name, parent).add<engine::Text>();
}

// The room panels that the results take the place of.
struct RoomPanel {
    engine::Ref<engine::Object> F::*field;
    const char* name;
    bool shown;
};
// Only the back button starts hidden; the other three panels are visible until the component
// changes them.
constexpr RoomPanel room_panels[] = {
    {&F::pres_slides, "pres_slides", true},
    {&F::open_scene_canvas, "open_scene_canvas", true},
    {&F::scenes_display_canvas_btn, "scenes_display_canvas_btn", true},
    {&F::scenes_display_canvas_back_btn, "scenes_display_canvas_back_btn", false},
};

void picker(engine::SceneBuilder& s, F& f, engine::Object& root) {
    engine::Object& list = panel(s, f, f.feedback_select_user, "feedback_select_user", &root, false);
    for (int i = 0; i < live::picker_rows; ++i) {
        const std::string n = std::to_string(i);
        engine::Object& b = op_button(s, f, "feedback_names_btn_" + n, &list, &F::pick_listed, i);
        // The rows are made up front, picker_rows of them, and each is hidden apart from the list.
        // Showing the list therefore reveals no row until that row is activated as well.
        b.set_active(false);
        s.wire(f, f.feedback_names_btn, "feedback_names_btn", static_cast<std::size_t>(i), b);
        s.wire(f, f.feedback_names, "feedback_names", static_cast<std::size_t>(i), text(s, "feedback_names_" + n, &b));
    }
}

void form(engine::SceneBuilder& s, F& f, engine::Object& root) {
    // The canvas and its three pages are each inactive, so the canvas and one page both have to be
    // activated before anything appears.
    engine::Object& canvas = panel(s, f, f.feedback_canvas, "feedback_canvas", &root, false);
    engine::Object& start = panel(s, f, f.quiz_start, "quiz_start", &canvas, false);
    op_button(s, f, "start_main_feedback", &start, &F::start_main_feedback);
    engine::Object& main = panel(s, f, f.quiz_main, "quiz_main", &canvas, false);
    s.wire(f, f.feedback_q, "feedback_q", text(s, "feedback_q", &main));
    for (std::size_t k = 0; k < live::feedback_question_count; ++k) {
        auto& marker = s.object("complete_sphere_" + std::to_string(k), &main).add<engine::Image>();
        s.wire(f, f.complete_sphere, "complete_sphere", k, marker);
    }
    for (int n = 1; n <= live::answer_buttons; ++n) {
        // Scores count from 1 and slots from 0: user_answer_1 sends 1, and its image goes into
        // slot 0.
        engine::Object& b = op_button(s, f, "user_answer_" + std::to_string(n), &main, &F::user_answer, n);
        // The dereference relies on op_button having added an Image to the object.
        s.wire(f, f.ans_image, "ans_image", static_cast<std::size_t>(n - 1), *b.get<engine::Image>());
    }
    engine::Object& next = op_button(s, f, "next_part", &main, &F::next_part);
    // Hidden separately, so opening quiz_main does not yet offer the next step.
    next.set_active(false);
    s.wire(f, f.next_button, "next_button", next);
    engine::Object& end = panel(s, f, f.quiz_end, "quiz_end", &canvas, false);
    op_button(s, f, "close_feedback_form", &end, &F::close_feedback_form);
}

void results(engine::SceneBuilder& s, F& f, engine::Object& root) {
    engine::Object& display = panel(s, f, f.feedback_display, "feedback_display", &root, false);
    // Question k has its average and its wording at the same index in two arrays, and the form's
    // markers use that index too.
    for (std::size_t k = 0; k < live::feedback_question_count; ++k) {
        const std::string n = std::to_string(k);
        s.wire(f, f.avg_user_score, "avg_user_score", k, text(s, "avg_user_score_" + n, &display));
        s.wire(f, f.question_disp, "question_disp", k, text(s, "question_disp_" + n, &display));
    }
    s.wire(f, f.num_submits, "num_submits", text(s, "num_submits", &display));
    // Hangs under the root and not under the display, so hiding the display does not hide it. It
    // therefore needs its own starting state and its own field.
    engine::Object& close = op_button(s, f, "close_feedback_panel", &root, &F::close_feedback_panel);
    close.set_active(false);
    s.wire(f, f.feedback_return, "feedback_return", close);
}

}  // namespace

void voip_feedback_panel(engine::SceneBuilder& s) {
    engine::Object& root = s.object("voip_feedback");
    root.add<rooms::NetworkView>();
    auto& f = root.add<voip_feedback>();
    // The null parent puts these panels at scene level, outside the root, so each needs its own
    // field to be switched.
    for (const RoomPanel& p : room_panels) panel(s, f, f.*p.field, p.name, nullptr, p.shown);
    engine::Object& start = op_button(s, f, "feedback_start", &root, &F::show_pick_user_canvas);
    s.wire(f, f.feedback_start, "feedback_start", start);
    // Bound like feedback_start but not wired into a field, so the component gets its presses and
    // no reference to the button from here.
    op_button(s, f, "feedback_show", &root, &F::feedback_show);
    picker(s, f, root);
    form(s, f, root);
    results(s, f, root);
}

}  // namespace kits
