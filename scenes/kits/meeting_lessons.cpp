/*
 * Furnishes one of two meeting lessons, chosen by the active scene's name. Each lesson has a table
 * of panels, and one template turns a table into hidden objects, wires them to the lesson and
 * gives the buttons their actions. The English lesson adds a quiz and takes its colleagues'
 * material from the asset bundle; the leading lesson adds a record panel. The speech panel must
 * exist beforehand, because Start and Stop copy the listeners of its buttons while the table is
 * being walked.
 */
#include "scenes/kits/meeting_lessons.h"

#include <span>
#include <string>
#include <type_traits>

#include "app/bundles/load_asset_bundle.h"
#include "platform/ui.h"
#include "scenarios/business/course_eng_meeting.h"
#include "scenarios/business/course_mws_lead_meeting.h"
#include "scenes/kits/memory_quiz_panel.h"
#include "scenes/kits/record_panel.h"
#include "scenes/kits/scene_openers.h"
#include "scenes/kits/videos.h"
#include "speech/microphone_widget/microphone_widget.h"

namespace kits {
namespace {

using E = business::course_eng_meeting;
using M = business::course_mws_lead_meeting;

// The spheres' colour before the quiz.
constexpr engine::Color sphere_colour{0.8f, 0.8f, 0.8f, 1};

// What pressing a panel does. none leaves it without a button; step, start_speech and stop_speech
// all end in next_section_fn, while colleague_question and exit replace that step.
enum class Press { none, step, colleague_question, exit, start_speech, stop_speech };

template <class L>
struct Panel {
    // A pointer to a member of the lesson class, so that a row says which reference to fill. It is
    // why the struct is a template: the two lessons keep their own fields.
    engine::Ref<engine::Object> L::*field;
    const char* name;
    // Null means no Text is added; both exit rows use it, as their object gets an opener button
    // instead.
    const char* text;
    Press press;
};

const Panel<E> english_panels[] = {
    {&E::text_intro, "text_intro",
     "Welcome to your first team meeting. You will introduce yourself, meet four colleagues and present an idea.",
     Press::none},
    {&E::text_prep, "text_prep", "Take a moment to prepare: your name, your role and one thing you enjoy at work.",
     Press::none},
    {&E::text_intro_yourself, "text_intro_yourself", "Introduce yourself to the team, then press Next.", Press::none},
    {&E::text_intro_team, "text_intro_team", "Now your colleagues introduce themselves. Listen carefully.",
     Press::none},
    {&E::text_start_pres, "text_start_pres", "Present your idea for the new website to the team.", Press::none},
    {&E::text_start_pres2, "text_start_pres2", "Press Start when you are ready, and Stop when you have finished.",
     Press::none},
    {&E::text_questions, "text_questions", "Your colleagues have some questions. Answer each one aloud.",
     Press::none},
    {&E::text_actions, "text_actions", "Agree the next actions with the team: who does what, and by when.",
     Press::none},
    {&E::text_exit_scene, "text_exit_scene", "Well done: the meeting is over.", Press::none},
    {&E::button_begin, "button_begin", "Begin", Press::step},
    {&E::button_next, "button_next", "Next", Press::step},
    {&E::button_next_question, "button_next_question", "Next question", Press::colleague_question},
    {&E::button_finish, "button_finish", "Finish", Press::step},
    {&E::button_exit, "button_exit", nullptr, Press::exit},
    {&E::button_start_analysis, "button_start_analysis", "Start", Press::start_speech},
    {&E::button_stop_analysis, "button_stop_analysis", "Stop", Press::stop_speech},
};

const Panel<M> leading_panels[] = {
    {&M::text_intro_scene, "text_intro_scene", "Today you lead the team meeting. First, meet the team.", Press::none},
    {&M::text_avatars_intro, "text_avatars_intro", "Each colleague will introduce themselves. Listen carefully.",
     Press::none},
    {&M::text_after_intro, "text_after_intro",
     "Now lead the meeting: set the agenda, invite everyone to speak and agree the actions.", Press::none},
    {&M::text_after_pres, "text_after_pres", "Close the meeting: sum up what was agreed.", Press::none},
    {&M::text_exit_scene, "text_exit_scene", "Well done: you have led the meeting.", Press::none},
    {&M::text_begin, "text_begin", "Begin", Press::step},
    {&M::text_next, "text_next", "Next", Press::step},
    {&M::text_finish, "text_finish", "Finish", Press::step},
    {&M::text_exit, "text_exit", nullptr, Press::exit},
};

// The speech panel's own button: what it does, shown or not.
void runs_as(engine::Button& b, engine::Object* speech_panel, const char* name) {
    engine::Object* own = speech_panel ? speech_panel->child(name) : nullptr;
    // The listeners are copied as they stand now, so one added to the speech panel's button later
    // won't run from this button. A missing panel, child or button adds nothing.
    if (const auto* button = own ? own->get<engine::Button>() : nullptr)
        for (const auto& f : button->on_click) b.add_listener(f);
}

template <class L>
void panels(engine::SceneBuilder& s, L& lesson, std::span<const Panel<L>> table) {
    // The speech panel is reached through the widget: canvas_stats_display is its direct child, so
    // the parent of that canvas is the panel. Each step passes null on, and Start and Stop then
    // only advance the lesson.
    engine::Object* mic = s.runtime().find(speech::mic_widget_name);
    auto* widget = mic ? mic->get<speech::MicrophoneWidget>() : nullptr;
    engine::Object* stats = widget ? widget->canvas_stats_display.get() : nullptr;
    engine::Object* speech_panel = stats ? stats->parent() : nullptr;
    for (const Panel<L>& p : table) {
        engine::Object& o = hidden(s.object(p.name));
        s.wire(lesson, lesson.*p.field, p.name, o);
        if (p.text) o.add<engine::Text>().set_text(p.text);
        if (p.press == Press::none) continue;
        if (p.press == Press::exit) {
            opener_button(s, scene_openers(s), "open_main_menu", &o);
            continue;
        }
        auto& b = o.add<engine::Button>();
        // Must come before the bind below, so that the recording listener is registered ahead of
        // next_section_fn. button_start_analysis thus holds StartRecording's listeners first, then
        // the lesson step.
        if (p.press == Press::start_speech) runs_as(b, speech_panel, "StartRecording");
        if (p.press == Press::stop_speech) runs_as(b, speech_panel, "button_stats_stop");
        // An ordinary if would also have to compile for the leading lesson, which is not an E. The
        // continue keeps the question button from advancing the section as well.
        if constexpr (std::is_same_v<L, E>)
            if (p.press == Press::colleague_question) {
                b.bind(lesson, &E::next_colleague_q);
                continue;
            }
        b.bind(lesson, &L::next_section_fn);
    }
}

void quiz_panel(engine::SceneBuilder& s, E& lesson) {
    engine::Object& quiz = hidden(s.object("quiz_canvas"));
    quiz.add<engine::Canvas>();
    s.wire(lesson, lesson.q_a_canvas, "quiz_canvas", quiz);
    // ans_quiz holds the question and the answers in the order of quiz_text_names, so slot 0 is
    // Text_question and slot 1 is Text_answer1.
    for (std::size_t i = 0; i < lesson.ans_quiz.size(); ++i)
        s.wire(lesson, lesson.ans_quiz, "ans_quiz", i, s.object(lesson::quiz_text_names[i], &quiz).add<engine::Text>());
    for (std::size_t i = 0; i < lesson.ans_buttons.size(); ++i) {
        engine::Button& b = button(s, lesson::answer_button_names[i], &quiz);
        // The index counts from zero while the names count from one: answer3_button passes 2.
        b.bind(lesson, &E::answer_btn, static_cast<int>(i));
        s.wire(lesson, lesson.ans_buttons, "ans_buttons", i, b.object().add<engine::Image>());
    }
    // A separate object outside quiz_canvas, so the score can be shown while the questions are
    // hidden.
    engine::Object& results = hidden(s.object("quiz_results"));
    s.wire(lesson, lesson.quiz_results_canvas, "quiz_results", results);
    quiz_score(s, lesson, results, sphere_colour);
}

void english_meeting(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_eng_meeting").add<E>();
    panels<E>(s, lesson, english_panels);
    quiz_panel(s, lesson);
    const auto& arrays = app::load_asset_bundle::arrays(s.runtime());
    lesson.colleague_intro_meeting = arrays.colleague_intro_meeting;
    lesson.colleague_q_meeting = arrays.colleague_q_meeting;
}

void leading_meeting(engine::SceneBuilder& s) {
    engine::Object& holder = s.object("course_mws_lead_meeting");
    auto& lesson = holder.add<M>();
    panels<M>(s, lesson, leading_panels);
    record_panel(s, holder);
}

}  // namespace

void meeting_lessons(engine::SceneBuilder& s) {
    const std::string& active = s.runtime().scenes().active_name();
    if (active == "english_meeting") english_meeting(s);
    if (active == "mws_lead_meeting") leading_meeting(s);
}

}  // namespace kits
