/*
 * Builds three storytelling lessons, each through its own entry point. The first two add their
 * controller, pass tables of panels and navigation buttons to shared helpers, and then place what
 * is particular to them: numbered highlight objects in one, a bar of story types with outcome
 * texts and a recording panel in the other. Panels go before navigation because the navigation
 * rows refer to the same panel fields. The third lesson only hands two pages of text to a generic
 * intro.
 */
#include "scenes/kits/storytelling_lessons.h"

#include <string>

#include "platform/ui.h"
#include "scenarios/presentation/course_sto_creating_links.h"
#include "scenarios/presentation/course_sto_story_type.h"
#include "scenes/kits/lesson_parts.h"
#include "scenes/kits/record_panel.h"
#include "scenes/kits/two_page_intro.h"
#include "scenes/kits/videos.h"

namespace kits {
namespace {

using Links = presentation::course_sto_creating_links;
using Types = presentation::course_sto_story_type;

// Only the intro row sets the last value; the others leave it at its default. nav_buttons has no
// text either.
constexpr LessonPanel<Links> link_panels[] = {
    {&Links::intro_text, "intro_text",
     "Creating links: tie each point of your story to a place. Walk through three rooms and remember the object "
     "that lights up for each point.",
     true},
    {&Links::link_kitchen, "link_kitchen", "The kitchen: link your first four points to what lights up here."},
    {&Links::link_bedroom, "link_bedroom", "The bedroom: link the next four points."},
    {&Links::link_office, "link_office", "The open office: link the last four points."},
    {&Links::nav_buttons, "nav_buttons"},
    {&Links::finish_scene, "finish_scene",
     "Well done: walk back through the rooms in your mind and tell your story point by point."},
};

// The rows share one button name and one method, so the panel field is the only thing that tells
// these buttons apart.
constexpr LessonNav<Links> link_navs[] = {
    {&Links::intro_text, "next_obj_highlight", &Links::next_obj_highlight},
    {&Links::link_kitchen, "next_obj_highlight", &Links::next_obj_highlight},
    {&Links::link_bedroom, "next_obj_highlight", &Links::next_obj_highlight},
    {&Links::link_office, "next_obj_highlight", &Links::next_obj_highlight},
    {&Links::nav_buttons, "next_obj_highlight", &Links::next_obj_highlight},
};

constexpr LessonPanel<Types> type_panels[] = {
    {&Types::intro_scene, "intro_scene",
     "Five types of story: pick one, read its situation and desired outcome, and tell your story to the audience."},
    {&Types::canvas_story_type, "canvas_story_type", "Pick a type of story from the bar."},
    {&Types::next_button, "next_button"},
    {&Types::finish_button, "finish_button"},
    {&Types::canvas_finish, "canvas_finish", "Well done: you have told two types of story."},
};

// next_button and finish_button are textless panels in type_panels; here the same fields say where
// their buttons belong.
constexpr LessonNav<Types> type_navs[] = {
    {&Types::intro_scene, "next_sentence", &Types::next_sentence},
    {&Types::next_button, "next_story_type", &Types::next_story_type},
    {&Types::finish_button, "finish_scene", &Types::finish_scene},
};

// Joins a button on the bar to the outcome text of the same story type. The controller field for
// that text is not in the row but comes from Types::types().
struct TypeButton {
    const char* name;
    void (Types::*op)();
    const char* outcome_name;
    const char* outcome;
};

// The order must follow Types::types(), because story_type_lesson takes the text from row i and
// the field from entry i. Two swapped rows would still compile but would wire each text to the
// other's field.
constexpr TypeButton type_buttons[] = {
    {"social_type", &Types::social_type, "Text_desired_outcome_social",
     "Situation: your audience doubts that the idea works. Desired outcome: they see that people like them "
     "already succeed with it."},
    {"social_resistance", &Types::social_resistance, "Text_desired_outcome_resistance",
     "Situation: your audience resists a change. Desired outcome: they let go of their objection."},
    {"social_embedded", &Types::social_embedded, "Text_desired_outcome_embedded",
     "Situation: your audience needs a way of working. Desired outcome: they remember the strategy in the story."},
    {"social_inspiring", &Types::social_inspiring, "Text_desired_outcome_inspiring",
     "Situation: your audience has lost heart. Desired outcome: they want to act."},
    {"social_engage", &Types::social_engage, "Text_desired_outcome_engage",
     "Situation: your audience is not listening yet. Desired outcome: they lean in for what comes next."},
};
// The outcome loop indexes this table up to story_types, so a missing row would be read past the
// end. This checks the count, not the order.
static_assert(std::size(type_buttons) == Types::story_types);

engine::Text& text(engine::SceneBuilder& s, const char* name, const char* value, engine::Object* parent = nullptr) {
    auto& t = s.object(name, parent).add<engine::Text>();
    t.set_text(value);
    return t;
}

}  // namespace

void creating_links_lesson(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_sto_creating_links").add<Links>();
    lesson_panels<Links>(s, lesson, link_panels);
    lesson_navs<Links>(s, lesson, link_navs);
    // The lesson's own constant sets the count, and names start at 0: obj_highlight0 goes into
    // entry 0 of the array.
    for (std::size_t i = 0; i < Links::highlights; ++i) {
        const std::string name = "obj_highlight" + std::to_string(i);
        s.wire(lesson, lesson.obj_highlight, "obj_highlight", i, hidden(s.object(name)));
    }
}

void story_type_lesson(engine::SceneBuilder& s) {
    // Kept in a variable because the recording panel at the end is built on the same object as the
    // lesson.
    engine::Object& holder = s.object("course_sto_story_type");
    auto& lesson = holder.add<Types>();
    lesson_panels<Types>(s, lesson, type_panels);
    lesson_navs<Types>(s, lesson, type_navs);
    // The bar stays up: a type can be picked again before Next, and the lesson counts it.
    engine::Object& bar = s.object("story_type_bar");
    bar.add<engine::Canvas>();
    s.wire(lesson, lesson.Text_story_type_bar_top, "Text_story_type_bar_top",
           text(s, "Text_story_type_bar_top", "5 Types of Story - Pick 1st Story Type", &bar));
    for (const TypeButton& b : type_buttons) button(s, b.name, &bar).bind(lesson, b.op);
    // Starts empty and, like the outcome texts, is placed outside the bar, so it does not depend
    // on the bar's visibility.
    s.wire(lesson, lesson.Text_desired_outcome_title, "Text_desired_outcome_title",
           text(s, "Text_desired_outcome_title", ""));
    for (std::size_t i = 0; i < Types::story_types; ++i) {
        const TypeButton& b = type_buttons[i];
        engine::Text& outcome = text(s, b.outcome_name, b.outcome);
        // The text is complete before its object is hidden, so each outcome is ready to show
        // without being filled in later.
        hidden(outcome.object());
        s.wire(lesson, lesson.*Types::types()[i].outcome, b.outcome_name, outcome);
    }
    record_panel(s, holder);
}

void tell_story_lesson(engine::SceneBuilder& s) {
    // The controller type is a template argument, and the braced strings are the two pages in
    // reading order.
    two_page_intro<presentation::course_sto_tell_story>(
        s, "course_sto_tell_story",
        {"Tell a story: a good story has a situation, a turning point and an outcome your audience remembers.",
         "Now tell your story to the audience. Take your time, and look at them as you speak."});
}

}  // namespace kits
