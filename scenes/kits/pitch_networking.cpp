/*
 * Builds the scenes of two pitch lessons that share one layout. Each public function places the
 * speech kit, then the lesson, and hands both to Layout, which creates the panels from a table and
 * wires them into the lesson's fields. Its Next buttons lead to next_sentence, and those marked in
 * the table also start or stop the speech by way of the speech kit's buttons. The kit must come
 * first because Layout's constructor looks up its display and buttons.
 */
#include "scenes/kits/pitch_networking.h"

#include <array>
#include <memory>
#include <string>

#include "app/bundles/load_asset_bundle.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "scenarios/business/pitch_networking_lesson.h"
#include "scenes/kits/memory_quiz_panel.h"
#include "scenes/kits/scene_openers.h"
#include "scenes/kits/speech_kit.h"
#include "scenes/kits/videos.h"
#include "speech/microphone_widget/microphone_widget.h"

namespace kits {
namespace {

using L = business::pitch_networking_lesson;

constexpr engine::Color sphere_colour{0.8f, 0.8f, 0.8f, 1};

// What a panel's Next button does besides the step.
enum class Speech { none, starts, stops };

// One row of the layout. The member pointer lets a single loop fill a different field of the
// lesson per row, and `name` serves both as the object's name and as the wiring name. A null
// `text` adds no Text component, and `speech` matters only where `next_button` is true.
struct Panel {
    engine::Ref<engine::Object> L::*field;
    const char* name;
    const char* text;
    bool next_button;
    Speech speech = Speech::none;
};

const Panel panels[] = {
    {&L::canvas_intro, "canvas_intro", "Welcome to the networking event. You will pitch yourself, tell a story and meet people.", true},
    {&L::canvas_networking_dec, "canvas_networking_dec", "Networking is about building relationships, not selling.", false},
    {&L::canvas_networking_q_ask, "canvas_networking_q_ask", "Good questions to ask: What brings you here? What do you do?", false},
    {&L::canvas_elevator_pitch, "canvas_elevator_pitch", "Give your first elevator pitch: who you are and what you do, in 30 seconds.", true, Speech::starts},
    {&L::canvas_elevator_pitch2, "canvas_elevator_pitch2", "Now a second pitch, to a new group.", true, Speech::starts},
    {&L::canvas_storytelling, "canvas_storytelling", "Tell the group a short story about your work.", true, Speech::starts},
    {&L::finish_elevator_pitch, "finish_elevator_pitch", "Press when you have finished speaking.", true, Speech::stops},
    {&L::canvas_elevator_analysis, "canvas_elevator_analysis", "Here is how you did.", true},
    {&L::canvas_ending_convo, "canvas_ending_convo", "Now end the conversation politely.", false},
    {&L::canvas_ending_convo2, "canvas_ending_convo2", "Try once more, with another way of leaving.", true},
    {&L::canvas_combined, "canvas_combined", "Next, meet someone new and listen carefully.", true},
    {&L::finish_quiz, "finish_quiz", nullptr, false},
    {&L::finish_complete_scene, "finish_complete_scene", "Well done: you have finished the networking event.", false},
    {&L::nav_buttons, "nav_buttons", nullptr, true},
};

// A line of the man at the second spot: its clip with a mouth track.
engine::LipSyncPtr spoken(std::string name) {
    auto line = std::make_shared<engine::LipSyncData>();
    line->name = name;
    // 4 * 8000 samples on one channel at 8000 Hz make a four-second clip. The name is moved away
    // here, so the copy into line->name has to come first.
    line->clip = engine::AudioClip::create(std::move(name), 4 * 8000, 1, 8000);
    line->mouth = {{0, "A"}, {0.5f, "O"}};
    return line;
}

class Layout {
public:
    // Requires a `mic` from speech_kit: the two recording buttons are found by name under the
    // parent of the statistics display. They are kept as plain pointers, not owned here.
    Layout(engine::SceneBuilder& s, L& lesson, engine::Object& mic) : s_(s), lesson_(lesson) {
        auto* widget = mic.get<speech::MicrophoneWidget>();
        stats_ = widget->canvas_stats_display.get();
        engine::Object& speech_panel = *stats_->parent();
        start_ = speech_panel.child("StartRecording")->get<engine::Button>();
        stop_ = speech_panel.child("button_stats_stop")->get<engine::Button>();
    }

    void build(const char* lesson_name) {
        s_.wire(lesson_, lesson_.voice_over, "admin_sound", s_.object("admin_sound").add<engine::AudioSource>());
        lesson_.shared_voice_over = app::load_asset_bundle::arrays(s_.runtime()).voice_over;
        // Names count from 1 while the array counts from 0: in course_networking2, element 0
        // becomes course_networking2_line1.
        for (std::size_t i = 0; i < lesson_.avatar_audio_lipsync.size(); ++i)
            lesson_.avatar_audio_lipsync[i] = spoken(std::string(lesson_name) + "_line" + std::to_string(i + 1));

        // Set by the finish_quiz row of the table and dereferenced for memory_quiz_panel below, so
        // that row can't be dropped.
        engine::Object* results = nullptr;
        for (const Panel& p : panels) {
            engine::Object& o = panel(p);
            if (p.field == &L::finish_quiz) results = &o;
        }
        statistics();
        engine::Object& next = hidden(s_.object("next_question"));
        next.add<engine::Button>().bind(lesson_, &L::next_sentence);
        s_.wire(lesson_, lesson_.next_question, "next_question", next);
        memory_quiz_panel(s_, lesson_, *results, sphere_colour, "canvas_q_a");
        exits();

        engine::Object& sphere = hidden(s_.object("Sphere_fade"));
        // Black with alpha 0, so the sphere is transparent until its alpha is raised.
        sphere.add<engine::Renderer>().material->color = {0, 0, 0, 0};
        s_.wire(lesson_, lesson_.sphere_fade, "sphere_fade", sphere);
    }

private:
    engine::Object& panel(const Panel& p) {
        engine::Object& o = hidden(s_.object(p.name));
        s_.wire(lesson_, lesson_.*p.field, p.name, o);
        if (p.text) o.add<engine::Text>().set_text(p.text);
        if (p.next_button) next_button(o, p.speech);
        return o;
    }

    // The speech starts with the pitch's Next when the speech panel offers it; the room's stop
    // runs as its own button does, shown or not.
    void next_button(engine::Object& parent, Speech speech) {
        engine::Button& b = button(s_, "next_sentence", &parent);
        // Listener order matters: the stop button's listeners are copied ahead of next_sentence,
        // so the speech ends before the lesson moves on. Listeners added to the stop button later
        // are not picked up.
        if (speech == Speech::stops)
            for (const auto& f : stop_->on_click) b.add_listener(f);
        b.bind(lesson_, &L::next_sentence);
        // Here the lesson steps first and the click follows. Layout is a temporary that is gone by
        // the time of the press, so the callback holds its own Ref to the button instead of
        // reaching through `this`.
        if (speech == Speech::starts) b.add_listener([start = engine::Ref<engine::Button>(start_)] { start->click(); });
    }

    // The display already exists in the speech kit, so it is only wired and given a Next button.
    // The two figures must be its children under exactly these names.
    void statistics() {
        s_.wire(lesson_, lesson_.speaking_stats, "speaking_stats", *stats_);
        for (auto [field, name] : {std::pair{&L::stats_filler_words, "stats_filler_words"}, std::pair{&L::stats_pace, "stats_pace"}})
            s_.wire(lesson_, lesson_.*field, name, *stats_->child(name));
        next_button(*stats_, Speech::none);
    }

    void exits() {
        navigation::load_rooms& rooms = scene_openers(s_);
        for (auto [field, name] : {std::pair{&L::exit1, "exit1"}, std::pair{&L::exit2, "exit2"}}) {
            engine::Object& exit = s_.object(name);
            // Only exit2 starts hidden, so exit1 offers a way out from the beginning.
            if (field == &L::exit2) hidden(exit);
            opener_button(s_, rooms, "open_main_menu", &exit);
            s_.wire(lesson_, lesson_.*field, name, exit);
        }
    }

    engine::SceneBuilder& s_;
    L& lesson_;
    engine::Object* stats_ = nullptr;
    engine::Button* start_ = nullptr;
    engine::Button* stop_ = nullptr;
};

}  // namespace

void networking_pitches(engine::SceneBuilder& s) {
    engine::Object& mic = speech_kit(s);
    auto& lesson = s.object("course_networking2").add<business::course_networking2>();
    Layout(s, lesson, mic).build("course_networking2");
}

void sales_expo_pitches(engine::SceneBuilder& s) {
    engine::Object& mic = speech_kit(s);
    auto& lesson = s.object("course_sales_expo").add<business::course_sales_expo>();
    auto& ambience = s.object("env_sound").add<engine::AudioSource>();
    // 8000 * 10 samples at 8000 Hz make ten seconds of sound.
    ambience.set_clip(engine::AudioClip::create("expo_ambience", 8000 * 10, 1, 8000));
    s.wire(lesson, lesson.env_sound, "env_sound", ambience);
    Layout(s, lesson, mic).build("course_sales_expo");
}

}  // namespace kits
