/*
 * Builds two lessons out of hidden text panels, each wired into a field of its lesson and, where
 * asked, given a button that calls the lesson's next_sentence. The lesson component is added
 * first, since the panels, buttons and wiring all refer to it. The quiz then passes its results
 * panel on to the memory quiz, while the interview lesson gets a voice source, the shared
 * voice-over and two generated questions.
 */
#include "scenes/kits/recruitment_lessons.h"

#include <memory>

#include "app/bundles/load_asset_bundle.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "scenarios/business/course_rec_ans_int_q.h"
#include "scenarios/business/course_rec_skills_quiz.h"
#include "scenes/kits/memory_quiz_panel.h"
#include "scenes/kits/videos.h"

namespace kits {
namespace {

using Q = business::course_rec_skills_quiz;
using I = business::course_rec_ans_int_q;

constexpr engine::Color sphere_colour{0.8f, 0.8f, 0.8f, 1};

// The pointer to member lets one template fill a field of either lesson type. A null text leaves
// the panel without a Text component, as for quiz_results, whose returned object is handed to
// memory_quiz_panel.
template <class Lesson>
engine::Object& text_panel(engine::SceneBuilder& s, Lesson& lesson, engine::Ref<engine::Object> Lesson::*field,
                           const char* name, const char* text, bool next_button) {
    engine::Object& o = hidden(s.object(name));
    s.wire(lesson, lesson.*field, name, o);
    if (text) o.add<engine::Text>().set_text(text);
    if (next_button) button(s, "next_sentence", &o).bind(lesson, &Lesson::next_sentence);
    return o;
}

template <class Lesson>
void next_question(engine::SceneBuilder& s, Lesson& lesson) {
    engine::Object& next = hidden(s.object("next_question"));
    // The button sits on the wired object itself, so activating next_question brings up the
    // button; in text_panel it is a child object instead.
    next.add<engine::Button>().bind(lesson, &Lesson::next_sentence);
    s.wire(lesson, lesson.next_question, "next_question", next);
}

// A question the man at the expo asks: its clip with a mouth track.
engine::LipSyncPtr spoken(const char* name, float seconds) {
    auto line = std::make_shared<engine::LipSyncData>();
    line->name = name;
    // The length is counted in samples: 4 seconds at 8000 per second give 32000, in one channel.
    // The cast drops a fraction of a sample.
    line->clip = engine::AudioClip::create(name, static_cast<int>(seconds * 8000), 1, 8000);
    line->mouth = {{0, "A"}, {0.5f, "O"}};
    return line;
}

}  // namespace

void rec_skills_quiz(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_rec_skills_quiz").add<Q>();
    text_panel(s, lesson, &Q::intro_scene, "intro_scene",
               "A candidate will introduce himself. Listen carefully: a quiz on what he said follows.", true);
    next_question(s, lesson);
    text_panel(s, lesson, &Q::quiz_intro, "quiz_intro", "How much do you remember?", true);
    engine::Object& results = text_panel(s, lesson, &Q::quiz_results, "quiz_results", nullptr, false);
    memory_quiz_panel(s, lesson, results, sphere_colour);
}

void rec_ans_int_q(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_rec_ans_int_q").add<I>();
    text_panel(s, lesson, &I::canvas_intro, "canvas_intro",
               "Practise answering interview questions: answer each question aloud, then press Next.", true);
    next_question(s, lesson);
    s.wire(lesson, lesson.voice_over, "admin_sound", s.object("admin_sound").add<engine::AudioSource>());
    lesson.shared_voice_over = app::load_asset_bundle::arrays(s.runtime()).voice_over;
    lesson.talking_avatar1 = spoken("tell_me_about_yourself", 4);
    lesson.talking_avatar2 = spoken("why_this_role", 4);
}

}  // namespace kits
