/*
 * Sets up the objects of two kinds of English lesson, attaches their scripts and points the
 * scripts' fields and the buttons at one another. The sales part makes one lesson object with
 * three panels, and its five buttons all call that lesson. The culture part joins two scripts, the
 * tour and the music, through a single Next button: it advances the tour and, in a room listed in
 * the music table, also calls that room's music operation.
 */
#include "scenes/kits/english_lessons.h"

#include <string_view>

#include "app/bundles/load_asset_bundle.h"
#include "app/navigation/load_rooms.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "scenarios/business/course_eng_culture.h"
#include "scenarios/business/course_eng_sales.h"
#include "scenarios/business/culture_audio_script.h"
#include "scenes/kits/scene_openers.h"
#include "scenes/kits/speech_excerpts.h"
#include "scenes/kits/videos.h"

namespace kits {
namespace {

using Sales = business::course_eng_sales;
using Tour = business::course_eng_culture;
using Music = business::culture_audio_script;

// Each room's keep-alive operation of the music, called by its Next button.
struct RoomMusic {
    // Compared with the builder's scene name, so it has to match that name exactly.
    std::string_view scene;
    void (Music::*keep_alive)();
};

// A scene without a row here still gets its music object and tracks, but its Next button gets no
// music listener.
constexpr RoomMusic room_music[] = {
    {"culture_room_london", &Music::london_audio},     {"culture_room_ox_camb", &Music::ox_camb_audio},
    {"culture_room_cornwall", &Music::cornwall_audio}, {"culture_room_cotswolds", &Music::cotswolds_audio},
    {"culture_room_lake", &Music::lake_audio},
};

// Passed to generated_clip in track order: 40 goes with audio_env1 and 50 with audio_env2.
constexpr float first_track_seconds = 40, second_track_seconds = 50;

// A null text leaves the object without a Text component, which suits panels that only group
// buttons.
engine::Object& panel(engine::SceneBuilder& s, const char* name, const char* text, bool shown) {
    engine::Object& o = s.object(name);
    if (!shown) hidden(o);
    if (text) o.add<engine::Text>().set_text(text);
    return o;
}

// The script sits on sound_object and is also wired to that same object; both tracks are its
// children, each with its own audio source.
Music& music(engine::SceneBuilder& s) {
    engine::Object& sound = s.object("sound_object");
    auto& script = sound.add<Music>();
    s.wire(script, script.sound_object, "sound_object", sound);
    // Tracks and lengths are read with the same index, and the name is chosen by i == 0, so a
    // further track would need its own name as well as an entry in both arrays.
    const std::array tracks = {&Music::audio_env1, &Music::audio_env2};
    const std::array lengths = {first_track_seconds, second_track_seconds};
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const char* name = i == 0 ? "audio_env1" : "audio_env2";
        engine::Object& track = s.object(name, &sound);
        track.add<engine::AudioSource>().set_clip(generated_clip(name, lengths[i]));
        s.wire(script, script.*tracks[i], name, track);
    }
    return script;
}

// The room's music keeps its tracks on each Next while it lives; the music of an earlier room,
// which this room's gives way to, needs no call.
void keep_music_on_next(engine::SceneBuilder& s, engine::Button& next, Music& script) {
    for (const RoomMusic& row : room_music) {
        if (row.scene != s.name()) continue;
        // The listener holds a Ref, not a plain reference, and asks it for the script at each
        // click; once the script is gone the click does nothing here.
        next.add_listener([ref = engine::Ref<Music>(script), op = row.keep_alive] {
            if (Music* m = ref.get()) (m->*op)();
        });
    }
}

}  // namespace

void english_sales_answers(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_eng_sales").add<Sales>();
    const auto& arrays = app::load_asset_bundle::arrays(s.runtime());
    lesson.shared_product = arrays.audio_eng_sales_product;
    lesson.shared_service = arrays.audio_eng_sales_service;
    // The intro is the one panel shown at the start; the type panel and the question buttons begin
    // hidden and are wired to the lesson's fields.
    engine::Object& intro = panel(s, "intro_canvas",
                                  "A customer will ask you twelve questions. Answer each one aloud as you would in a sales "
                                  "conversation.",
                                  true);
    s.wire(lesson, lesson.intro_canvas, "intro_canvas", intro);
    button(s, "scene_desc_fn", &intro).bind(lesson, &Sales::scene_desc_fn);
    engine::Object& type = panel(s, "type_panel", "Will you sell a product or a service?", false);
    s.wire(lesson, lesson.type_panel, "type_panel", type);
    button(s, "product_panel", &type).bind(lesson, &Sales::product_panel);
    button(s, "service_panel", &type).bind(lesson, &Sales::service_panel);
    engine::Object& nav = panel(s, "questions_nav", nullptr, false);
    s.wire(lesson, lesson.questions_nav, "questions_nav", nav);
    button(s, "button_pressed_next_q", &nav).bind(lesson, &Sales::button_pressed_next_q);
    button(s, "repeat_question", &nav).bind(lesson, &Sales::repeat_question);
    s.wire(lesson, lesson.scene_audio, "scene_audio", s.object("scene_audio").add<engine::AudioSource>());
}

void culture_tour(engine::SceneBuilder& s) {
    auto& tour = s.object("course_eng_culture").add<Tour>();
    Music& script = music(s);
    engine::Object& buttons = panel(s, "main_buttons", nullptr, true);
    s.wire(tour, tour.main_buttons, "main_buttons", buttons);
    engine::Button& next = button(s, "next_env_culture", &buttons);
    next.bind(tour, &Tour::next_env_culture);
    keep_music_on_next(s, next, script);
    engine::Object& exit = panel(s, "button_exit_end", nullptr, false);
    // This button is bound to the scene opener, not to the tour; the tour only holds the object.
    navigation::bind_opener(exit.add<engine::Button>(), scene_openers(s), "open_main_menu");
    s.wire(tour, tour.button_exit_end, "button_exit_end", exit);
}

}  // namespace kits
