/*
 * Sets up two kinds of audience question run that differ in how they start. The shared part makes
 * the host object, its audio source, the Next button and the completion object; each function then
 * adds its own start button.
 */
#include "scenes/kits/custom_questions.h"

#include "course/aids/audience_questions.h"
#include "scenes/kits/videos.h"

namespace kits {
namespace {

// Q must derive from aids::question_run and have the three fields wired here. All the parts are
// children of the host, whose name the caller gives.
template <class Q>
Q& run(engine::SceneBuilder& s, const char* name) {
    engine::Object& host = s.object(name);
    auto& q = host.add<Q>();
    s.wire(q, q.audience_q_source, "audience_q_source", s.object("audience_q_source", &host).add<engine::AudioSource>());
    engine::Button& next = button(s, "next_question_btn", &host);
    // The cast gives the target the base type to which next_q belongs, so both kinds share one
    // Next operation.
    next.bind(static_cast<aids::question_run&>(q), &aids::question_run::next_q);
    s.wire(q, q.next_question_btn, "next_question_btn", hidden(next.object()));
    s.wire(q, q.aud_q_complete, "aud_q_complete", hidden(s.object("aud_q_complete", &host)));
    return q;
}

}  // namespace

void custom_questions(engine::SceneBuilder& s) {
    auto& q = run<aids::audience_questions>(s, "audience_questions");
    engine::Object& panel = s.object("questions_panel", &q.object());
    s.wire(q, q.questions_panel, "questions_panel", panel);
    auto& text = s.object("custom_q_panel_text", &panel).add<engine::Text>();
    text.set_text("Custom questions");
    s.wire(q, q.custom_q_panel_text, "custom_q_panel_text", text);
    // Not wired to a field of its own: it comes and goes with questions_panel.
    button(s, "start_aud_questions", &panel).bind(q, &aids::audience_questions::start_aud_questions);
}

void pavilion_questions(engine::SceneBuilder& s) {
    auto& q = run<aids::audience_questions_qnt>(s, "audience_questions_qnt");
    engine::Button& start = button(s, "show_q_button", &q.object());
    start.bind(q, &aids::audience_questions_qnt::start_aud_questions);
    // Wired because it starts hidden: the questions cannot be started by it until the object is
    // switched on.
    s.wire(q, q.show_q_button, "show_q_button", hidden(start.object()));
}

}  // namespace kits
