/*
 * Builds two interview lessons and the classroom intro, mostly from tables of member pointers. In
 * each interview the panels are placed and wired first, because the navigation and choice buttons
 * take their parents from the wired fields. The employer lesson also receives question sets from
 * the bundle loader's shared arrays, while the general lesson sits on the scene's event hub and
 * adds bindings to the buttons of a speech panel placed beforehand.
 */
#include "scenes/kits/interview_rooms.h"

#include <span>
#include <string>

#include "app/bundles/load_asset_bundle.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "scenarios/business/course_classroom.h"
#include "scenarios/business/course_int_general.h"
#include "scenarios/business/course_job_int_general.h"
#include "scenarios/business/int_q_comp.h"
#include "scenes/kits/lesson_parts.h"
#include "scenes/kits/record_panel.h"
#include "scenes/kits/videos.h"

namespace kits {
namespace {

using business::course_job_int_general;
using business::int_q_comp;
using A = app::shared_arrays;
using EmployerClips = std::array<engine::ClipPtr, business::employer_questions>;

// The bundle loader's sets of each employer, by the name the lesson chooses it by.
struct EmployerSets {
    const char* company;
    // Pointers to members, not to arrays: the table can be constexpr while the shared_arrays
    // instance is only known in employer_interview, which applies them with shared.*e.general.
    EmployerClips A::*general;
    EmployerClips A::*technical;   // null: none
};

constexpr EmployerSets employer_sets[] = {
    {"Google", &A::google_q_gen, &A::google_q_tech},   {"Tesla", &A::tesla_q_gen, nullptr},
    {"Goldman", &A::goldman_q_gen, &A::goldman_q_tech}, {"Mckinsey", &A::mckinsey_q_gen, nullptr},
    {"Apple", &A::apple_q_gen, nullptr},               {"Procter", &A::procter_q_gen, nullptr},
    {"Deloitte", &A::deloitte_q_gen, nullptr},         {"Microsoft", &A::microsoft_q_gen, nullptr},
    {"Siemens", &A::siemens_q_gen, nullptr},           {"Facebook", &A::facebook_q_gen, nullptr},
    {"Amazon", &A::amazon_q_gen, nullptr},             {"Dreamworks", &A::dreamworks_q_gen, nullptr},
};

constexpr LessonPanel<int_q_comp> employer_panels[] = {
    {&int_q_comp::scene_intro, "scene_intro",
     "Practise for an interview with a leading employer: choose the employer, then answer each question aloud."},
    {&int_q_comp::loading_message_panel, "loading_message_panel", "Loading the interview questions..."},
    {&int_q_comp::questions_canvas, "questions_canvas", "Which employer are you interviewing with?"},
    {&int_q_comp::company_info, "company_info", "General or technical questions?"},
    {&int_q_comp::next_question_canvas, "next_question_canvas", nullptr},
};

constexpr LessonNav<int_q_comp> employer_navs[] = {
    {&int_q_comp::scene_intro, "scene_desc_fn", &int_q_comp::scene_desc_fn},
    {&int_q_comp::next_question_canvas, "button_pressed_next_q", &int_q_comp::button_pressed_next_q},
    {&int_q_comp::next_question_canvas, "repeat_question", &int_q_comp::repeat_question},
    {&int_q_comp::next_question_canvas, "reset_comp_questions", &int_q_comp::reset_comp_questions},
};

using G = course_job_int_general;

// The trailing true keeps scene_desc_obj visible from the start; the other two panels take the
// default and are hidden.
constexpr LessonPanel<G> general_panels[] = {
    {&G::scene_desc_obj, "scene_desc_obj",
     "Practise a job interview: choose your sector, then answer each question aloud. Start the speech analysis to see how you did.",
     true},
    {&G::questions_canvas, "questions_canvas", "Which sector is your job in?"},
    {&G::next_question_canvas, "next_question_canvas", nullptr},
};

constexpr LessonNav<G> general_navs[] = {
    {&G::scene_desc_obj, "scene_desc_fn", &G::scene_desc_fn},
    {&G::next_question_canvas, "button_pressed_next_q", &G::button_pressed_next_q},
    {&G::next_question_canvas, "repeat_question", &G::repeat_question},
    {&G::next_question_canvas, "reset_sector_questions", &G::reset_sector_questions},
};

// This scene's hub: under a variant the variant's own hub was made before it.
engine::Object& own_event_hub(engine::SceneBuilder& s) {
    // There is no early exit: a later root of the same name replaces an earlier one. With a
    // variant's hub first in roots() and the scene's second, the second is returned; stopping at
    // the first match would return the variant's.
    engine::Object* hub = nullptr;
    for (engine::Object* root : s.runtime().roots())
        if (root->name() == speech::interviewer_speech_object) hub = root;
    return hub ? *hub : s.object(speech::interviewer_speech_object);
}

// Looks below the speech panel only. The result is null when the panel or the child is absent, so
// callers have to test it.
engine::Button* speech_button(engine::SceneBuilder& s, const char* name) {
    engine::Object* panel = s.runtime().find("speech_panel");
    engine::Object* found = panel ? panel->child(name) : nullptr;
    return found ? found->get<engine::Button>() : nullptr;
}

// The room's speech buttons also take down and bring back the question panels around the analysis.
void analysis_bindings(engine::SceneBuilder& s, G& lesson) {
    struct Binding {
        const char* button;
        void (G::*op)();
    };
    // Names are resolved from the speech panel, and one may be a path: the last row goes through
    // canvas_stats_display to its child. A name that finds no button is skipped.
    const Binding bindings[] = {
        {"button_stats_start", &G::hide_panels_analysis_instructions},
        {"StartRecording", &G::show_panels_analysis_instructions},
        {"button_stats_stop", &G::show_analyse_button},
        {"button_stats_display", &G::hide_panels_analysis_results},
        {"canvas_stats_display/close_speaking_stats", &G::close_int_results},
    };
    for (const Binding& b : bindings)
        if (engine::Button* button = speech_button(s, b.button)) button->bind(lesson, b.op);

    engine::Button& analyse = button(s, "analyse_button");
    // Gives analyse_button the listeners the display button has at this moment. It follows the
    // loop above so that hide_panels_analysis_results is bound before the copy; listeners added to
    // the display button later are not carried over.
    if (engine::Button* display = speech_button(s, "button_stats_display"))
        for (const auto& f : display->on_click) analyse.add_listener(f);
    s.wire(lesson, lesson.analyse_button, "analyse_button", hidden(analyse.object()));
}

}  // namespace

void employer_interview(engine::SceneBuilder& s) {
    engine::Object& holder = s.object("int_q_comp");
    holder.add<engine::AudioSource>();
    auto& lesson = holder.add<int_q_comp>();
    // This has to run before anything that reads questions_canvas or company_info, since it fills
    // those references; the get() calls below use them as parents.
    lesson_panels<int_q_comp>(s, lesson, employer_panels);
    lesson_navs<int_q_comp>(s, lesson, employer_navs);
    // The row index is the bound argument: the button of the third row calls employer_selected(2),
    // so the lesson must read the same table in the same order.
    const auto rows = business::employers();
    for (std::size_t i = 0; i < rows.size(); ++i)
        button(s, std::string(rows[i].operation), lesson.questions_canvas.get()).bind(lesson, &int_q_comp::employer_selected, static_cast<int>(i));
    for (auto [field, name, op] : {std::tuple{&int_q_comp::general_button, "general_button", &int_q_comp::company_questions_gen},
                                   std::tuple{&int_q_comp::tech_button, "tech_button", &int_q_comp::company_questions_tech}}) {
        engine::Button& b = button(s, name, lesson.company_info.get());
        b.bind(lesson, op);
        s.wire(lesson, lesson.*field, name, b.object());
    }
    A& shared = app::load_asset_bundle::arrays(s.runtime());
    for (const EmployerSets& e : employer_sets) {
        int_q_comp::SharedSets sets{.general = shared.*e.general};
        // Ten of the twelve rows have no technical set; for those sets.technical keeps its default
        // value.
        if (e.technical) sets.technical = shared.*e.technical;
        lesson.shared_sets.emplace(e.company, sets);
    }
}

void general_interview(engine::SceneBuilder& s) {
    engine::Object& hub = own_event_hub(s);
    hub.add<engine::AudioSource>();
    auto& lesson = hub.add<G>();
    lesson_panels<G>(s, lesson, general_panels);
    lesson_navs<G>(s, lesson, general_navs);
    const auto rows = business::sectors();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::Button& b = button(s, std::string(rows[i].operation), lesson.questions_canvas.get());
        // Both operations hang on one button, but only sector_chosen receives the row index;
        // sector_picked takes no argument and is not told which sector was pressed.
        b.bind(lesson, &G::sector_chosen, static_cast<int>(i));
        b.bind(lesson, &G::sector_picked);
    }
    // Hidden separately from its parent, so showing questions_canvas does not reveal it. The same
    // object is wired into course_int_general further down, so both components refer to one panel.
    engine::Object& custom = hidden(s.object("custom_q_panel", lesson.questions_canvas.get()));
    s.wire(lesson, lesson.custom_q_panel, "custom_q_panel", custom);
    s.wire(lesson, lesson.custom_q_panel_text, "custom_q_panel_text", s.object("custom_q_panel_text", &custom).add<engine::Text>());
    button(s, "custom_q", &custom).bind(lesson, &G::custom_q);
    // The room's exit is the speech panel's, which the personality analysis also takes down.
    if (engine::Object* panel = s.runtime().find("speech_panel"))
        s.wire(lesson, lesson.exit_button, "exit_button", panel->child("personality_insight/exit_button"));
    analysis_bindings(s, lesson);

    engine::Object& record = s.object("course_int_general");
    auto& offer = record.add<business::course_int_general>();
    record_panel(s, record);
    // The lookup is dereferenced at once, so btn_voice_record must exist by now; keep this after
    // record_panel.
    s.wire(offer, offer.btn_voice_record, "btn_voice_record", hidden(*s.runtime().find("btn_voice_record")));
    // This is the start button of the eye-contact exercise, found by name across the scene. In a
    // scene without one the reference is left unwired.
    if (engine::Object* eye_contact = s.runtime().find("button_start"))
        s.wire(offer, offer.btn_eye_contact_start, "btn_eye_contact_start", *eye_contact);
    s.wire(offer, offer.custom_q_panel, "custom_q_panel", custom);
}

// The close button is a child of canvas_intro, so it disappears together with the intro.
void classroom_intro(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_classroom").add<business::course_classroom>();
    engine::Object& intro = s.object("canvas_intro");
    intro.add<engine::Text>().set_text("Welcome to the classroom. Practise your talk in front of the class.");
    s.wire(lesson, lesson.canvas_intro, "canvas_intro", intro);
    button(s, "close_intro_canvas", &intro).bind(lesson, &business::course_classroom::close_intro_canvas);
}

}  // namespace kits
