/*
 * Builds the scenes of the press-conference lessons: panels, buttons and sounds are created, bound
 * to the lesson's operations and wired into its fields. The two lessons with questions finish by
 * calling question_panel, which adds the choice of questions and the closing panel, while the
 * set-up lesson is a bare component. The crisis lesson also fills in intro panels that it looks up
 * in the room, so the room's intro kit has to run before it.
 */
#include "scenes/kits/press_lessons.h"

#include <string>

#include "app/bundles/load_asset_bundle.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "scenarios/presentation/course_crisis_press.h"
#include "scenarios/presentation/course_press_conf_large.h"
#include "scenes/kits/question_panel.h"
#include "scenes/kits/speech_excerpts.h"
#include "scenes/kits/videos.h"

namespace kits {
namespace {

using Press = presentation::course_crisis_press;
using Large = presentation::course_press_conf_large;

constexpr const char* closing_text = "Well done: you have answered the journalists' questions.";

// Indexed by the lesson's txt_statement slots, so there must be at least one string per slot.
const char* const statements[] = {
    "Statement 1: Earlier today a fire broke out at our warehouse on the river road. Everyone on the site has been "
    "accounted for, and two members of staff are being treated in hospital.",
    "Statement 2: We are working with the fire service to find the cause. Until then the site stays closed, and "
    "deliveries are coming from our other depots.",
    "Statement 3: We will share what we learn as soon as we know it, and we will hold a further briefing tomorrow "
    "at ten.",
};

// Decorates an existing object and returns it, so calls can nest: panel(hidden(...)) works on an
// object that is already hidden.
engine::Object& panel(engine::Object& o, const char* text) {
    o.add<engine::Canvas>();
    o.add<engine::Text>().set_text(text);
    return o;
}

engine::AudioSource& source(engine::SceneBuilder& s, const char* name, engine::Object* parent = nullptr) {
    return s.object(name, parent).add<engine::AudioSource>();
}

// Needs no call to start it: the source plays on begin, and looping keeps the sound going after
// the clip's end.
engine::AudioSource& ambience(engine::SceneBuilder& s) {
    auto& conf = source(s, "audio_source_conf");
    conf.set_clip(generated_clip("audio_source_conf", 30));
    conf.loop = true;
    conf.play_on_begin = true;
    return conf;
}

// The room's intro panel `number`, placed by the room's intro kit.
engine::Object* intro_panel(engine::SceneBuilder& s, int number) {
    // The result is null when the room has no intro_panels holder or the holder lacks this number;
    // the caller then leaves that intro unwired.
    engine::Object* holder = s.runtime().find("intro_panels");
    return holder ? holder->child("scene_intro" + std::to_string(number)) : nullptr;
}

void statement_panel(engine::SceneBuilder& s, Press& lesson) {
    engine::Object& statement = panel(hidden(s.object("crisis_statement")), "Read each statement to the press.");
    s.wire(lesson, lesson.crisis_statement, "crisis_statement", statement);
    for (std::size_t i = 0; i < lesson.txt_statement.size(); ++i) {
        engine::Object& text = s.object("txt_statement" + std::to_string(i), &statement);
        text.add<engine::Text>().set_text(statements[i]);
        // Statement 0 is the one seen first, so only the later ones are hidden.
        if (i > 0) hidden(text);
        s.wire(lesson, lesson.txt_statement, "txt_statement", i, text);
    }
    engine::Button& next = button(s, "next_statement_btn", &statement);
    next.bind(lesson, &Press::next_statement);
    s.wire(lesson, lesson.next_statement_btn, "next_statement_btn", next.object());
    button(s, "previous_statement", &statement).bind(lesson, &Press::previous_statement);
    engine::Button& start = button(s, "start_questions_btn", &statement);
    start.bind(lesson, &Press::start_questions_btn_pressed);
    // Hidden while next_statement_btn is visible, so the questions can't be started from this
    // panel until the button is shown.
    s.wire(lesson, lesson.start_questions_btn, "start_questions_btn", hidden(start.object()));
}

}  // namespace

void crisis_press_lesson(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_crisis_press").add<Press>();
    lesson.cris_conf_q = app::load_asset_bundle::arrays(s.runtime()).cris_conf_q;

    const char* const intro_texts[] = {
        "A crisis press conference: read the three statements to the press, then answer the journalists.",
        "A press conference: present to the press, then answer the journalists' questions.",
    };
    // Kept in step with intro_texts and the panel numbers: n = 1 takes element 0 of both arrays,
    // the panel scene_intro1 and the field crisis_intro; n = 2 takes element 1, scene_intro2 and
    // press_intro.
    engine::Ref<engine::Object> Press::*const intros[] = {&Press::crisis_intro, &Press::press_intro};
    for (int n = 1; n <= 2; ++n)
        if (engine::Object* intro = intro_panel(s, n)) {
            panel(*intro, intro_texts[n - 1]);
            button(s, "close_intro", intro).bind(lesson, &Press::close_intro);
            s.wire(lesson, lesson.*intros[n - 1], n == 1 ? "crisis_intro" : "press_intro", *intro);
        }
    // Unlike the two intros above, this one is created here rather than found in the room, so it
    // is wired in each scene that uses this lesson.
    engine::Object& lea = panel(hidden(s.object("lea_intro")),
                                "A press release: present your announcement, then answer the journalists' questions.");
    button(s, "close_intro", &lea).bind(lesson, &Press::close_intro);
    s.wire(lesson, lesson.lea_intro, "lea_intro", lea);

    statement_panel(s, lesson);
    s.wire(lesson, lesson.press_slides, "press_slides", hidden(s.object("press_slides")));
    engine::Button& start = button(s, "start_questions_button");
    // next_q is inherited, so &Press::next_q is a pointer to a member of QuestionLesson. Naming
    // that class settles the type for bind, which would otherwise be given both Press and
    // QuestionLesson.
    start.bind<presentation::QuestionLesson>(lesson, &Press::next_q);
    s.wire(lesson, lesson.start_questions_button, "start_questions_button", hidden(start.object()));

    engine::Object& journalists = s.object("journalists");
    // The count comes from the lesson's array, and the index goes into both the slot and the name:
    // slot 2 gets avatar_question2.
    for (std::size_t i = 0; i < lesson.avatar_question.size(); ++i)
        s.wire(lesson, lesson.avatar_question, "avatar_question", i,
               source(s, ("avatar_question" + std::to_string(i)).c_str(), &journalists));
    s.wire(lesson, lesson.audio_questions_source, "audio_questions_source", source(s, "audio_questions_source", &journalists));
    s.wire(lesson, lesson.audio_source_conf, "audio_source_conf", ambience(s));
    question_panel(s, lesson, closing_text);
}

void crisis_press_setup_lesson(engine::SceneBuilder& s) {
    s.object("course_crisis_press_setup").add<presentation::course_crisis_press_setup>();
}

void press_conf_large_lesson(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_press_conf_large").add<Large>();
    engine::Object& intro = panel(s.object("scene_intro"),
                                  "A large press conference: present with your slides, then take the press's questions.");
    s.wire(lesson, lesson.scene_intro, "scene_intro", intro);
    button(s, "next_q", &intro).bind<presentation::QuestionLesson>(lesson, &Large::next_q);
    engine::Object& slides = hidden(s.object("pres_slides"));
    s.wire(lesson, lesson.pres_slides, "pres_slides", slides);
    // Not hidden on its own account: as a child of the hidden slides, it comes into view with
    // them.
    engine::Button& start = button(s, "start_questions", &slides);
    start.bind<presentation::QuestionLesson>(lesson, &Large::next_q);
    start.bind(lesson, &Large::decrease_volume_trigger);
    s.wire(lesson, lesson.start_questions, "start_questions", start.object());

    engine::Object& room = s.object("press_room_large");
    engine::Object& people = s.object("standing_idle", &room);
    for (int i = 0; i < 6; ++i) s.object("press_person" + std::to_string(i), &people);
    s.object("objects", &room);
    s.wire(lesson, lesson.audio_questions_source, "audio_questions_source", source(s, "audio_questions_source", &room));
    // The lesson is given the whole object here, not its audio source, and the object starts
    // hidden. The ambience below is a separate source with its own field.
    engine::Object& audio = hidden(s.object("scene_audio"));
    auto& room_sound = audio.add<engine::AudioSource>();
    room_sound.set_clip(generated_clip("scene_audio", 30));
    room_sound.loop = true;
    room_sound.play_on_begin = true;
    s.wire(lesson, lesson.scene_audio, "scene_audio", audio);
    s.wire(lesson, lesson.audio_source_conf, "audio_source_conf", ambience(s));
    question_panel(s, lesson, closing_text);
}

}  // namespace kits
