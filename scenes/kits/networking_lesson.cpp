/*
 * Builds the networking event for whichever of two lesson classes the active scene calls for. Both
 * derive from one base, so the panels, exits and button actions are written once against that
 * base. The panel table is walked before the rest, because the eye contact and the quiz score are
 * placed on three of its objects.
 */
#include "scenes/kits/networking_lesson.h"

#include <array>
#include <string>

#include "platform/audio.h"
#include "platform/ui.h"
#include "scenarios/business/networking_lesson.h"
#include "scenes/kits/memory_quiz_panel.h"
#include "scenes/kits/partner_eye_contact.h"
#include "scenes/kits/scene_openers.h"
#include "scenes/kits/videos.h"

namespace kits {
namespace {

using L = business::networking_lesson;

// The spheres' colour in the room, which the first location's answers replace.
constexpr engine::Color sphere_colour{0.8f, 0.8f, 0.8f, 1};

struct Panel {
    engine::Ref<engine::Object> L::*field;
    const char* name;
    const char* text;
    // Adds a child button named next_sentence; several panels have one, told apart by their
    // parents.
    bool next_button;
};

const Panel panels[] = {
    {&L::intro_scene, "intro_scene",
     "Welcome to the networking event. You will meet three people; listen well, as each conversation ends with a "
     "quiz about what was said.",
     true},
    {&L::canvas_network_q_to_ask, "canvas_network_q_to_ask",
     "Questions you can ask: What do you do? Where are you based? What brings you here?", false},
    {&L::canvas_network_tips, "canvas_network_tips",
     "Tips: make eye contact, listen more than you speak, and remember names.", false},
    {&L::nav_buttons_main, "nav_buttons_main", nullptr, true},
    {&L::eye_contact_cube, "eye_contact_cube", nullptr, false},
    {&L::eye_contact_plane, "eye_contact_plane", "Now let's see how much you remember.", true},
    {&L::finish_scene, "finish_scene", nullptr, true},
    {&L::finish_complete_scene, "finish_complete_scene", "Well done: you have met everyone at the event.", false},
};

const std::array<const char*, 3> narration = {"networking_intro", "networking_questions", "networking_tips"};

engine::Object& panel(engine::SceneBuilder& s, L& lesson, const Panel& p) {
    engine::Object& o = hidden(s.object(p.name));
    s.wire(lesson, lesson.*p.field, p.name, o);
    if (p.text) o.add<engine::Text>().set_text(p.text);
    if (p.next_button) button(s, "next_sentence", &o).bind(lesson, &L::next_sentence);
    return o;
}

void exits(engine::SceneBuilder& s, L& lesson) {
    navigation::load_rooms& rooms = scene_openers(s);
    // Array positions count from zero and names from one: i = 0 makes button_exit1, the one left
    // shown.
    const std::array fields = {&L::button_exit1, &L::button_exit2, &L::button_exit3};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string name = "button_exit" + std::to_string(i + 1);
        engine::Object& exit = s.object(name);
        if (i > 0) hidden(exit);
        opener_button(s, rooms, "open_main_menu", &exit);
        s.wire(lesson, lesson.*fields[i], name, exit);
    }
}

// Lesson must derive from networking_lesson, since the helpers take it as L& and the table's
// fields are members of L.
template <class Lesson>
void furnish(engine::SceneBuilder& s, const char* name) {
    auto& lesson = s.object(name).add<Lesson>();
    auto& narrator = s.object("admin_audio_source").add<engine::AudioSource>();
    s.wire(lesson, lesson.voice_over, "admin_audio_source", narrator);
    // Clips are appended in table order, so in a list that starts empty networking_intro is number
    // 0 and networking_tips number 2.
    for (const char* clip : narration) lesson.voice_over_num.push_back(engine::AudioClip::create(clip, 8000 * 4, 1, 8000));

    // Matched by field, not by name, in the loop below. They are dereferenced unchecked, so the
    // table must keep its finish_scene, eye_contact_cube and eye_contact_plane rows.
    engine::Object *results = nullptr, *cube = nullptr, *plane = nullptr;
    for (const Panel& p : panels) {
        engine::Object& o = panel(s, lesson, p);
        if (p.field == &L::finish_scene) results = &o;
        if (p.field == &L::eye_contact_cube) cube = &o;
        if (p.field == &L::eye_contact_plane) plane = &o;
    }
    partner_eye_contact(s, lesson, *cube, *plane);
    engine::Object& next = hidden(s.object("next_question"));
    // The cast makes the object's type match the class in the member pointer.
    next.add<engine::Button>().bind(static_cast<L&>(lesson), &L::next_sentence);
    s.wire(lesson, lesson.next_question, "next_question", next);
    // finish_scene is the results object, so the score texts sit beside its next_sentence button.
    // The defaults apply: the panel is q_a_canvas and the chime is made.
    memory_quiz_panel(s, lesson, *results, sphere_colour);
    exits(s, lesson);

    engine::Object& sphere = hidden(s.object("Sphere_fade"));
    sphere.add<engine::Renderer>().material->color = {0, 0, 0, 0};
    s.wire(lesson, lesson.sphere_fade, "sphere_fade", sphere);
}

}  // namespace

void networking_lesson(engine::SceneBuilder& s) {
    const std::string& active = s.runtime().scenes().active_name();
    // Two scene names share this lesson class, and neither matches the test below, so at most one
    // lesson is built.
    if (active == "net_event" || active == "lea_networking") furnish<business::course_networking>(s, "course_networking");
    if (active == "sales_networking") furnish<business::course_sales_networking>(s, "course_sales_networking");
}

}  // namespace kits
