/*
 * Builds two branching conversations that share one base lesson: an intro, a set of reply options
 * and a results panel with learning points. The shared helpers create the panels hidden and wire
 * them through the base's fields, while each builder adds its own wording and extra panels.
 * Buttons carry the learner's choices back into the lesson. The questions themselves are not
 * written here but are taken from the asset bundle arrays as the last step of each builder.
 */
#include "scenes/kits/branching_lessons.h"

#include <array>
#include <string>

#include "app/bundles/load_asset_bundle.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "scenarios/business/branching.h"
#include "scenarios/business/branching_ans_qs.h"
#include "scenes/kits/videos.h"

namespace kits {
namespace {

using B = business::branching_lesson;
using LearningPoints = std::array<const char*, business::learning_points>;

// Position matters: entry 0 becomes learning_point0 and slot 0 of result_targets_obj, so
// reordering the texts changes which slot shows which point. The length is fixed by
// business::learning_points, and a shorter list would leave null pointers at the end for results
// to pass to set_text.
const LearningPoints sales_call_points = {
    "Use the client's names", "Ask about the client's needs before you pitch", "Link your solution to their issues",
    "Build on what you know from earlier contact", "Back your claims with figures",
    "Show results for customers like them", "Explain how the solution works in practice"};

const LearningPoints question_points = {
    "Use the questioner's name and show empathy", "Draw on the experience of others in the room",
    "Point to practical help and resources", "Answer what was actually asked",
    "Keep one voice from dominating the session", "Be honest and commit to follow up",
    "Acknowledge concerns and give concrete benefits"};

// A null text means the panel only groups its children and gets no Text component, as with
// branch_panels and panel_results. The field pointer belongs to B, so one helper serves both
// lessons.
engine::Object& text_panel(engine::SceneBuilder& s, B& lesson, engine::Ref<engine::Object> B::*field, const char* name,
                           const char* text) {
    engine::Object& o = hidden(s.object(name));
    s.wire(lesson, lesson.*field, name, o);
    if (text) o.add<engine::Text>().set_text(text);
    return o;
}

// A template so that the button binds to close_intro as seen from the concrete lesson type L,
// while the panels are still wired through B.
template <class L>
void intro(engine::SceneBuilder& s, L& lesson, const char* text) {
    text_panel(s, lesson, &B::loading_message, "loading_message", "Loading...");
    engine::Object& panel = text_panel(s, lesson, &B::intro_panel, "intro_panel", text);
    button(s, "close_intro", &panel).bind(lesson, &L::close_intro);
}

// Each option's index is at once its name suffix, its slot in both arrays and the argument to
// user_answer, so pressing branch_panel1 calls user_answer(1). The button and its text sit on the
// same object.
void option_panels(engine::SceneBuilder& s, B& lesson, bool heading) {
    engine::Object& group = text_panel(s, lesson, &B::branch_panels, "branch_panels", nullptr);
    for (std::size_t i = 0; i < lesson.branch_panel.size(); ++i) {
        const std::string name = "branch_panel" + std::to_string(i);
        engine::Button& b = button(s, name, &group);
        b.bind(lesson, &B::user_answer, static_cast<int>(i));
        s.wire(lesson, lesson.branch_panel, "branch_panel", i, b.object());
        s.wire(lesson, lesson.branch_panel_text, "branch_panel_text", i, b.object().add<engine::Text>());
    }
    // The heading shares the text array with the options but has no button. It takes slot 2, after
    // option texts 0 and 1, and without a heading this function leaves that slot unwired.
    if (heading)
        s.wire(lesson, lesson.branch_panel_text, "branch_panel_text", 2,
               s.object("branch_heading", &group).add<engine::Text>());
}

void results(engine::SceneBuilder& s, B& lesson, const LearningPoints& points) {
    engine::Object& panel = text_panel(s, lesson, &B::panel_results, "panel_results", nullptr);
    s.wire(lesson, lesson.panel_results_score, "panel_results_score",
           s.object("panel_results_score", &panel).add<engine::Text>());
    for (std::size_t i = 0; i < points.size(); ++i) {
        engine::Object& point = hidden(s.object("learning_point" + std::to_string(i), &panel));
        point.add<engine::Text>().set_text(points[i]);
        s.wire(lesson, lesson.result_targets_obj, "result_targets_obj", i, point);
    }
}

void restaurant(engine::SceneBuilder& s) {
    s.object("Restaraunt");
    engine::Object& avatars = s.object("avatars");
    // The audio sources are not wired to the lesson, so these object names are the only link to
    // them that is set up here.
    for (const char* name : {"avatar7", "avatar6", "avatar2", "avatar4"}) s.object(name, &avatars).add<engine::AudioSource>();
}

}  // namespace

void branching_sales_call(engine::SceneBuilder& s) {
    using L = business::branching;
    auto& lesson = s.object("branching").add<L>();
    intro(s, lesson,
          "Your first sales meeting with Tom, who is here, and his colleague Natalie, who joins by phone. At each turn, "
          "choose your reply.");
    option_panels(s, lesson, true);
    results(s, lesson, sales_call_points);
    // Plain data rather than a wired object: the questions come from the arrays reached through
    // this scene's runtime.
    lesson.sal_branch_avatar_questions = app::load_asset_bundle::arrays(s.runtime()).sal_branch_avatar_questions;
}

void question_handling(engine::SceneBuilder& s) {
    using L = business::branching_ans_qs;
    restaurant(s);
    auto& lesson = s.object("branching_ans_qs").add<L>();
    intro(s, lesson, "You have just presented the roll-out of the new business system. Now the audience asks questions.");
    engine::Object& brief = hidden(s.object("brief_panel"));
    brief.add<engine::Text>().set_text("Listen to each question, then choose the better reply of the two.");
    s.wire(lesson, lesson.brief_panel, "brief_panel", brief);
    button(s, "close_brief", &brief).bind(lesson, &L::close_brief);
    option_panels(s, lesson, false);
    engine::Object& explainer = hidden(s.object("explainer_text"));
    s.wire(lesson, lesson.explainer_text, "explainer_text", explainer);
    s.wire(lesson, lesson.text_explainer, "text_explainer", s.object("text_explainer", &explainer).add<engine::Text>());
    // next_section is named as a member of B, so the lesson is cast to B to give bind an object
    // and a method of the same class.
    button(s, "next_section", &explainer).bind(static_cast<B&>(lesson), &B::next_section);
    results(s, lesson, question_points);
    lesson.pub_aud_questions = app::load_asset_bundle::arrays(s.runtime()).pub_aud_questions;
}

}  // namespace kits
