/*
 * Builds three lessons that alternate videos with description panels: the interviews, saying no,
 * and the angry customer. Each public function adds its lesson component first, because the
 * helpers wire the parts they create into that component's fields. Panels start hidden unless a
 * call asks otherwise, and the lesson's next method is what the Next buttons call. The two
 * workplace lessons share workplace_parts and differ in what follows it: a quiz with a result
 * panel for one, notes and a menu button for the other.
 */
#include "scenes/kits/video_lessons.h"

#include <span>
#include <string>
#include <type_traits>

#include "app/navigation/load_rooms.h"
#include "platform/ui.h"
#include "scenarios/business/course_interview_scenes.h"
#include "scenarios/business/course_mws_angry_customer.h"
#include "scenarios/business/course_mws_saying_no.h"
#include "scenes/kits/memory_quiz_panel.h"
#include "scenes/kits/scene_openers.h"
#include "scenes/kits/videos.h"

namespace kits {
namespace {

using Interview = business::course_interview_scenes;
using SayingNo = business::course_mws_saying_no;
using Angry = business::course_mws_angry_customer;

// Light grey and fully opaque; passed to the memory quiz.
constexpr engine::Color sphere_colour{0.8f, 0.8f, 0.8f, 1};

constexpr const char* interview_intro =
    "Watch nine moments from job interviews. After each clip, read what the candidate did well or badly, then press Next.";
// Order matters, since text i goes on scene_desc i. From the second text on, each one comments on
// the clip just seen and announces the next, so moving a line breaks two links.
constexpr const char* interview_descriptions[] = {
    "Clip 1: the greeting. Notice the handshake, the smile and the first words.",
    "The candidate greeted the panel warmly and waited to be offered a seat. Next: the first question.",
    "A clear answer about past experience, with one example. Next: a question on strengths.",
    "Strengths backed by results, not adjectives. Next: a question on weaknesses.",
    "An honest weakness with what is being done about it. Next: a difficult question.",
    "The candidate paused before answering: a pause reads as thought, not doubt. Next: teamwork.",
    "A story about a team with the candidate's own part in it. Next: questions for the panel.",
    "Good questions show interest in the role. Next: salary.",
    "A range, researched and stated calmly. Next: the goodbye.",
};
constexpr const char* saying_no_intro =
    "Saying no at work: six short videos show six ways to say no. Read each description, then watch the video.";
constexpr const char* saying_no_descriptions[] = {
    "The direct 'no': short, clear and polite.",
    "The reasoned 'no': a no with the reason behind it.",
    "The raincheck 'no': not now, but perhaps later.",
    "The enquiring 'no': a no that asks whether someone else could help.",
    "The broken record 'no': the same calm no, repeated.",
    "The reflecting 'no': show that you have understood the request, then decline.",
};
constexpr const char* angry_intro = "An angry customer: watch three stages of a difficult conversation.";
constexpr const char* angry_notes =
    "Notes: listen without interrupting, acknowledge the feeling, then agree on what happens next.";
constexpr const char* angry_descriptions[] = {
    "Stage 1: the customer arrives angry. Watch how the staff member listens.",
    "Stage 2: acknowledging the problem without blame.",
    "Stage 3: agreeing on a solution and a next step.",
};

// A null text makes a bare holder without a Text component, as for main_nav_buttons, which only
// carries a button, and timing_text, whose digits sit on a child. The test also keeps a null
// pointer away from set_text.
engine::Object& text_panel(engine::SceneBuilder& s, const std::string& name, const char* text, bool shown = false) {
    engine::Object& o = s.object(name);
    if (!shown) hidden(o);
    if (text) o.add<engine::Text>().set_text(text);
    return o;
}

// The screen with its player, the loading sign, the error panel and (when the lesson counts
// down) the countdown panel.
void screen(engine::SceneBuilder& s, engine::Component& lesson, business::VideoWatch& watch, bool countdown) {
    // The references wired below live in watch while lesson is named as their owner, so watch has
    // to be the video member of that same lesson.
    engine::Object& surface = s.object("screen");
    surface.add<engine::Renderer>();
    s.wire(lesson, watch.scrMedia, "scrMedia", s.object("scrMedia", &surface).add<engine::VideoPlayer>());
    s.wire(lesson, watch.loading_video, "loading_video", text_panel(s, "loading_video", "Loading..."));
    s.wire(lesson, watch.loading_error, "loading_error",
           text_panel(s, "loading_error", "The video could not be loaded. Check your connection and try again later."));
    // Without a countdown, timing_text and scene_timer are neither created nor wired. The
    // interview lesson takes this path, so its watch gets no countdown panel from here.
    if (!countdown) return;
    engine::Object& timing = text_panel(s, "timing_text", nullptr);
    s.wire(lesson, watch.timing_text, "timing_text", timing);
    s.wire(lesson, watch.scene_timer, "scene_timer", s.object("scene_timer", &timing).add<engine::Text>());
}

// A panel with the lesson's Next button on it.
template <class L>
engine::Object& next_panel(engine::SceneBuilder& s, L& lesson, engine::Ref<engine::Object>& field, const char* name,
                           const char* text, const char* next_name, void (std::type_identity_t<L>::*next)(),
                           bool shown = false) {
    engine::Object& o = text_panel(s, name, text, shown);
    s.wire(lesson, field, name, o);
    // type_identity keeps next out of template deduction, so L comes from lesson alone. A method
    // that the lesson inherits from a base class then converts to the expected type, where
    // deducing L from both arguments would fail.
    button(s, next_name, &o).bind(lesson, next);
    return o;
}

template <class Array>
void descriptions(engine::SceneBuilder& s, engine::Component& lesson, Array& panels, std::span<const char* const> texts) {
    // Stops at the shorter of the two lists: a surplus text is dropped silently, and a panel slot
    // without a text stays unwired. The six texts about saying no give scene_desc0 to scene_desc5
    // if the lesson has at least six slots.
    for (std::size_t i = 0; i < texts.size() && i < std::size(panels); ++i)
        s.wire(lesson, panels, "scene_desc", i, text_panel(s, "scene_desc" + std::to_string(i), texts[i]));
}

void finish_button(engine::SceneBuilder& s, engine::Component& lesson, engine::Ref<engine::Object>& field) {
    engine::Object& finish = hidden(s.object("button_finish"));
    // The press runs the scene's open_main_menu opener and calls nothing on the lesson. The lesson
    // holds the object only through the field wired below, which is its way to reveal the button.
    navigation::bind_opener(finish.add<engine::Button>(), scene_openers(s), "open_main_menu");
    s.wire(lesson, field, "button_finish", finish);
}

template <class L>
void workplace_parts(engine::SceneBuilder& s, L& lesson, const char* intro, std::span<const char* const> texts) {
    screen(s, lesson, lesson.video, true);
    // Only intro_desc is shown at the start. The second button has the same name and method but
    // sits on a hidden panel, so the same step can be offered again between videos without the
    // intro text.
    next_panel(s, lesson, lesson.intro_desc, "intro_desc", intro, "next_scenario", &L::next_scenario, true);
    next_panel(s, lesson, lesson.main_nav_buttons, "main_nav_buttons", nullptr, "next_scenario", &L::next_scenario);
    descriptions(s, lesson, lesson.scene_desc, texts);
}

}  // namespace

void interview_scenes(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_interview_scenes").add<Interview>();
    screen(s, lesson, lesson.video, false);
    // The same pair of panels as in workplace_parts, but with next_scene as both the button name
    // and the method, which is why that helper is not used here.
    next_panel(s, lesson, lesson.intro_desc, "intro_desc", interview_intro, "next_scene", &Interview::next_scene, true);
    next_panel(s, lesson, lesson.main_nav_buttons, "main_nav_buttons", nullptr, "next_scene", &Interview::next_scene);
    descriptions(s, lesson, lesson.scene_desc, interview_descriptions);
    finish_button(s, lesson, lesson.button_finish);
}

void saying_no_lesson(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_mws_saying_no").add<SayingNo>();
    workplace_parts(s, lesson, saying_no_intro, saying_no_descriptions);
    // The quiz introduction uses next_scenario too, so leaving it is one more step in the sequence
    // that runs through the videos.
    next_panel(s, lesson, lesson.quiz_info, "quiz_info", "Which kind of no is each sentence?", "next_scenario",
               &SayingNo::next_scenario);
    // Created before the quiz because memory_quiz_panel is given this object for the results. It
    // has no text of its own.
    engine::Object& finish = text_panel(s, "finish_scene", nullptr);
    s.wire(lesson, lesson.finish_scene, "finish_scene", finish);
    // The final false leaves out the chime.
    memory_quiz_panel(s, lesson, finish, sphere_colour, "q_a_canvas", false);
}

void angry_customer_lesson(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_mws_angry_customer").add<Angry>();
    workplace_parts(s, lesson, angry_intro, angry_descriptions);
    next_panel(s, lesson, lesson.intro_notes, "intro_notes", angry_notes, "next_scenario", &Angry::next_scenario);
    // There is no quiz here, so the lesson closes with the menu button instead of a result panel.
    finish_button(s, lesson, lesson.button_finish);
}

}  // namespace kits
