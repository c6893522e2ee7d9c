/*
 * Builds the sales pitch lesson: its panels, the buttons that drive it, and the question data it
 * reads. Panels come first, because later buttons take their parents from the lesson's own fields.
 * The asking and next buttons both lead to ask_questions_fn, while the answer buttons report a
 * numbered option.
 */
#include "scenes/kits/sales_pitch.h"

#include <string>

#include "app/bundles/load_asset_bundle.h"
#include "platform/ui.h"
#include "scenarios/business/course_sales_pitch.h"
#include "scenes/kits/lesson_parts.h"
#include "scenes/kits/scene_openers.h"
#include "scenes/kits/videos.h"

namespace kits {
namespace {

using L = business::course_sales_pitch;

// A null text marks a panel that gets its content from the buttons placed below.
constexpr LessonPanel<L> panels[] = {
    {&L::intro_scene, "intro_scene",
     "Pitch your product to the two buyers. After ten seconds you can ask for their questions."},
    {&L::questions_canvas, "questions_canvas", nullptr},
    {&L::branch_panels, "branch_panels", nullptr},
    {&L::canvas_finish, "canvas_finish", "Well done: you have answered all of the buyers' questions."},
};

constexpr LessonNav<L> navs[] = {
    {&L::intro_scene, "next_sentence", &L::next_sentence},
    {&L::intro_scene, "close_intro", &L::close_intro},
};

}  // namespace

void sales_pitch_lesson(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_sales_pitch").add<L>();
    lesson_panels<L>(s, lesson, panels);
    lesson_navs<L>(s, lesson, navs);

    engine::Button& ask = button(s, "btn_ask_q");
    // Asking first calls regular_custom_q and then ask_questions_fn; the next button calls just
    // the second, so the first step belongs to the opening press.
    ask.bind(lesson, &L::regular_custom_q);
    ask.bind(lesson, &L::ask_questions_fn);
    s.wire(lesson, lesson.btn_ask_q, "btn_ask_q", ask.object());

    engine::Button& next = button(s, "btn_next_q", lesson.questions_canvas.get());
    next.bind(lesson, &L::ask_questions_fn);
    s.wire(lesson, lesson.btn_next_q, "btn_next_q", hidden(next.object()));

    // Options count from 1 and text slots from 0: option 1 makes user_answer_1, passes 1 to the
    // lesson and fills slot 0. The array's size sets how many buttons there are.
    for (int option = 1; option <= static_cast<int>(lesson.branch_panel_text.size()); ++option) {
        engine::Button& b = button(s, "user_answer_" + std::to_string(option), lesson.branch_panels.get());
        b.bind(lesson, &L::user_answer, option);
        s.wire(lesson, lesson.branch_panel_text, "branch_panel_text", static_cast<std::size_t>(option - 1),
               s.object("branch_panel_text", &b.object()).add<engine::Text>());
    }
    opener_button(s, scene_openers(s), "open_main_menu", lesson.canvas_finish.get());

    auto& shared = app::load_asset_bundle::arrays(s.runtime());
    lesson.shared_questions = shared.sales_pitch_q;
    lesson.shared_questions_branched = shared.sales_pitch_q_branched;
}

}  // namespace kits
