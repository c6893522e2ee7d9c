/*
 * Builds the lesson's objects and ties them to one course_pub_charity component, which holds
 * references to them and receives the button presses. The texts live in arrays whose positions
 * become both the object's name suffix and its slot in the lesson's field. Panels are made before
 * the parts that hang on them: the text frame before its pages, the two speaker panels before
 * their excerpts.
 */
#include "scenes/kits/charity_lesson.h"

#include <array>
#include <string>

#include "platform/audio.h"
#include "platform/ui.h"
#include "scenarios/presentation/course_pub_charity.h"
#include "scenes/kits/quiz_panel.h"
#include "scenes/kits/speech_excerpts.h"
#include "scenes/kits/videos.h"

namespace kits {
namespace {

using L = presentation::course_pub_charity;

// The order here is the numbering: entry 3 becomes the object lit_text3 and slot 3 of
// lesson.lit_text. Inserting a page in the middle therefore renumbers those after it, and a change
// in length also changes how many slots pages_of fills.
const std::array<const char*, 6> pages = {
    "Literary techniques help a speech to be remembered. Tripling groups ideas in threes: three parallel words, "
    "phrases or clauses in quick succession.",
    "A rhetorical question is asked without expecting a direct answer. Hypophora poses a question and answers it at "
    "once.",
    "Antistrophe repeats the same word at the end of successive phrases, so that the word rings in the ear.",
    "Anaphora repeats a phrase at the beginning of successive clauses, building rhythm towards a climax.",
    "Hyperbole exaggerates on purpose; it is not meant to be taken literally.",
    "Metonymy refers to a thing by the name of something closely associated with it. Now test what you learned.",
};

// Entry 0 introduces Brennaway and entry 1 Marrick, the same speaker order as the excerpt rows
// below.
const std::array<const char*, 2> speech_intros = {
    "Listen to two excerpts of a wartime speech by Brennaway and note how he repeats the end of each phrase.",
    "Listen to two excerpts of a civil-rights speech by Marrick and note how he opens clause after clause.",
};

// A row names the source and the play button twice, as a member of the lesson and as a string; the
// two must agree. The last member picks the speaker's panel, so two excerpts share one panel.
constexpr Excerpt<L> speech_excerpts[] = {
    {&L::brennaway_audio_clip1, "brennaway_audio_clip1", 24, &L::play_brennaway1, "play_brennaway1", &L::brennaway_obj},
    {&L::brennaway_audio_clip2, "brennaway_audio_clip2", 31, &L::play_brennaway2, "play_brennaway2", &L::brennaway_obj},
    {&L::marrick_audio_clip1, "marrick_audio_clip1", 28, &L::play_marrick1, "play_marrick1", &L::marrick_obj},
    {&L::marrick_audio_clip2, "marrick_audio_clip2", 35, &L::play_marrick2, "play_marrick2", &L::marrick_obj},
};

// Makes a hidden object and stores it in the lesson's field chosen by the member pointer. One name
// serves for the object and for the wiring, and the object is returned so that the caller can add
// text or children.
engine::Object& panel(engine::SceneBuilder& s, L& lesson, engine::Ref<engine::Object> L::*field, const char* name,
                      engine::Object* parent = nullptr) {
    engine::Object& o = hidden(s.object(name, parent));
    s.wire(lesson, lesson.*field, name, o);
    return o;
}

// Hidden texts named after their array and index, inside the frame of the pages.
template <class Array, std::size_t N>
void pages_of(engine::SceneBuilder& s, L& lesson, Array& field, const char* name, const std::array<const char*, N>& texts,
              engine::Object& frame) {
    // N comes from the texts, not from the field, so the field needs at least N slots. The
    // object's name carries the index (lit_speech_intro1), while the wiring takes the bare name
    // and the index apart.
    for (std::size_t i = 0; i < N; ++i) {
        engine::Object& o = hidden(s.object(name + std::to_string(i), &frame));
        o.add<engine::Text>().set_text(texts[i]);
        s.wire(lesson, field, name, i, o);
    }
}

}  // namespace

void charity_lesson(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_pub_charity").add<L>();

    // Left visible, since it is the way into the lesson; the closing button made next starts
    // hidden.
    engine::Button& opening = button(s, "start_lit_tech_btn");
    opening.bind(lesson, &L::start_lit_tech);
    s.wire(lesson, lesson.start_lit_tech_btn, "start_lit_tech_btn", opening.object());
    engine::Button& closing = button(s, "end_lit_tech_btn");
    closing.bind(lesson, &L::end_lit_tech);
    s.wire(lesson, lesson.end_lit_tech_btn, "end_lit_tech_btn", hidden(closing.object()));

    // Two panels get a child button of the same name, told apart by their parent. Both call the
    // same method without an argument, so the lesson has to know from its own state which step
    // comes next.
    for (auto [field, name] : {std::pair{&L::start_scene, "start_scene"}, std::pair{&L::navi_buttons, "navi_buttons"}})
        button(s, "next_feature", &panel(s, lesson, field, name)).bind(lesson, &L::next_feature);

    // The pages and the speech introductions share this one frame. They are also hidden one by
    // one, so the lesson has to switch on a page as well as the frame.
    engine::Object& frame = panel(s, lesson, &L::text_lit, "text_lit");
    pages_of(s, lesson, lesson.lit_text, "lit_text", pages, frame);
    pages_of(s, lesson, lesson.lit_speech_intro, "lit_speech_intro", speech_intros, frame);

    panel(s, lesson, &L::brennaway_obj, "brennaway_obj");
    panel(s, lesson, &L::marrick_obj, "marrick_obj");
    // Comes after the two panel calls because the rows reach brennaway_obj and marrick_obj through
    // the lesson's fields, which those calls fill.
    excerpts<L>(s, lesson, speech_excerpts);

    engine::Object& finish = panel(s, lesson, &L::finish_scene, "finish_scene");
    finish.add<engine::Text>().set_text("Well done: you have finished the lesson.");
    quiz_panel(s, lesson, 6);
}

}  // namespace kits
