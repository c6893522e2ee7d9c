/*
 * Builds the survey form together with the panel it drives, and returns the form to the caller.
 * The form component sits on an object of its own, while the start, question and end pages hang
 * under quiz_all. Pages and indicators are wired into the form's fields and the buttons are bound
 * to its methods, so moving between pages is the form's work. The two canvases come from the
 * caller and are only referenced here.
 */
#include "scenes/kits/survey_panels.h"

#include <string>

#include "platform/ui.h"

namespace kits {
namespace {

engine::Object& page(engine::SceneBuilder& s, const char* name, engine::Object& parent) {
    engine::Object& o = s.object(name, &parent);
    // Pages are inactive on their own account, so activating quiz_all alone shows none of them.
    o.set_active(false);
    return o;
}

engine::Button& button(engine::SceneBuilder& s, std::string name, engine::Object& parent) {
    engine::Object& o = s.object(std::move(name), &parent);
    o.add<engine::Image>();
    return o.add<engine::Button>();
}

}  // namespace

survey::feedback_form& survey_panels(engine::SceneBuilder& s, engine::Object& canvas_all,
                                     engine::Object& canvas_code_button) {
    // Outside the panel, so that hiding the panel does not end the form's upload.
    auto& form = s.object("feedback_form").add<survey::feedback_form>();
    s.wire(form, form.canvas_all, "canvas_all", canvas_all);
    s.wire(form, form.Canvas_code_button, "Canvas_code_button", canvas_code_button);

    engine::Object& all = s.object("quiz_all");
    all.add<engine::CurvedCanvas>();
    all.set_active(false);
    s.wire(form, form.quiz_all, "quiz_all", all);

    engine::Object& start = page(s, "quiz_start", all);
    s.wire(form, form.quiz_start, "quiz_start", start);
    button(s, "user_accepts_survey", start).bind(form, &survey::feedback_form::user_accepts_survey);

    engine::Object& main = page(s, "quiz_main", all);
    s.wire(form, form.quiz_main, "quiz_main", main);
    s.wire(form, form.feedback_q, "feedback_q", s.object("feedback_q", &main).add<engine::Text>());
    // Names count from 1 and slots from 0: complete_sphere1 goes into slot 0 and complete_sphere5
    // into slot 4.
    for (int n = 1; n <= 5; ++n)
        s.wire(form, form.complete_sphere, "complete_sphere", n - 1,
               s.object("complete_sphere" + std::to_string(n), &main).add<engine::Renderer>());
    for (int v = 1; v <= 10; ++v) {
        engine::Button& answer = button(s, "ans_image" + std::to_string(v), main);
        // The click passes the score, not the slot: ans_image10 sends 10 but is stored in slot 9.
        answer.bind(form, &survey::feedback_form::user_answer, v);
        s.wire(form, form.ans_image, "ans_image", v - 1, answer);
    }
    engine::Button& next = button(s, "next_button", main);
    next.bind(form, &survey::feedback_form::next_part);
    // Hidden separately from its page, so showing quiz_main does not yet offer the next step.
    next.object().set_active(false);
    s.wire(form, form.next_button, "next_button", next.object());

    engine::Object& end = page(s, "quiz_end", all);
    s.wire(form, form.quiz_end, "quiz_end", end);
    button(s, "close_feedback_form", end).bind(form, &survey::feedback_form::close_feedback_form);
    return form;
}

}  // namespace kits
