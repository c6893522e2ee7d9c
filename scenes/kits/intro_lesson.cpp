/*
 * Builds the course introduction: a table of panels, all placed hidden, then the parts that hang
 * from them. The panel loop must run first, since the next_feature buttons, the course tabs and
 * the speech excerpts refer to panels through fields it has wired. A looping background source
 * starts with the scene and belongs to no panel.
 */
#include "scenes/kits/intro_lesson.h"

#include <string>

#include "platform/audio.h"
#include "platform/ui.h"
#include "scenarios/presentation/course_intro.h"
#include "scenes/kits/speech_excerpts.h"
#include "scenes/kits/videos.h"

namespace kits {
namespace {

using L = presentation::course_intro;
using Panel = engine::Ref<engine::Object> L::*;

struct PanelRow {
    Panel field;
    const char* name;
    // Null leaves the panel without a Text component, as for navi_buttons, which only holds a
    // button.
    const char* text;
};

constexpr PanelRow panels[] = {
    {&L::intro, "intro", "Welcome to the public speaking course."},
    {&L::training, "training", "The training rooms"},
    {&L::speeches, "speeches", "Speeches"},
    {&L::writing, "writing", "Writing a speech"},
    {&L::features_desc, "features_desc", "Each room lets you practise a speech and see how you did."},
    {&L::canvas_features, "canvas_features", "Pace, volume, eye contact and hesitations are measured as you speak."},
    {&L::all_floating_env, "all_floating_env", "Rooms range from a small meeting to a full theatre."},
    {&L::training_desc, "training_desc", "Practise often: short sessions work best."},
    {&L::tips_board, "tips_board", "Tips"},
    {&L::tips_floating, "tips_floating", "Breathe, pause, and look at your audience."},
    {&L::speech_structuring_desc, "speech_structuring_desc", "Open with a hook, make three points, close with a call."},
    {&L::lit_techniques, "lit_techniques", "Literary techniques make a speech memorable."},
    {&L::marrick, "marrick", "Marrick: listen to how he opens clause after clause."},
    {&L::brennaway, "brennaway", "Brennaway: listen to how each phrase ends the same way."},
    {&L::motiv_speakers_desc, "motiv_speakers_desc", "Motivational speakers"},
    {&L::motiv_speakers, "motiv_speakers", "They tell stories, speak plainly and mean every word."},
    {&L::end, "end", "That is the end of the introduction."},
    {&L::finish, "finish", "The courses"},
    {&L::navi_buttons, "navi_buttons", nullptr},
};

constexpr Excerpt<L> speech_excerpts[] = {
    {&L::marrick_audio_clip1, "marrick_audio_clip1", 28, &L::play_marrick1, "play_marrick1", &L::marrick},
    {&L::marrick_audio_clip2, "marrick_audio_clip2", 35, &L::play_marrick2, "play_marrick2", &L::marrick},
    {&L::brennaway_audio_clip1, "brennaway_audio_clip1", 24, &L::play_brennaway1, "play_brennaway1", &L::brennaway},
    {&L::brennaway_audio_clip2, "brennaway_audio_clip2", 31, &L::play_brennaway2, "play_brennaway2", &L::brennaway},
};

// Indexed in step with lesson.course: entry i serves the tab at slot i. The loop runs to
// course.size(), so this table needs at least that many entries.
constexpr void (L::*tab_buttons[])() = {&L::course_button1_fn, &L::course_button2_fn, &L::course_button3_fn,
                                        &L::course_button4_fn, &L::course_button5_fn, &L::course_button6_fn,
                                        &L::course_button7_fn};

// The source loops, so this is also the period after which the background repeats.
constexpr float background_seconds = 60;

}  // namespace

void intro_lesson(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_intro").add<L>();
    for (const PanelRow& row : panels) {
        engine::Object& o = hidden(s.object(row.name));
        if (row.text) o.add<engine::Text>().set_text(row.text);
        s.wire(lesson, lesson.*row.field, row.name, o);
    }
    // Two buttons named next_feature exist, one in each panel, with the same operation; a search
    // by name alone would not tell them apart.
    for (Panel with_next : {&L::intro, &L::navi_buttons})
        button(s, "next_feature", (lesson.*with_next).get()).bind(lesson, &L::next_feature);

    // Slots count from 0 and names from 1: i = 0 places course1, wires it to slot 0 and binds its
    // button to course_button1_fn.
    for (std::size_t i = 0; i < lesson.course.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        engine::Object& tab = s.object("course" + n, lesson.finish.get());
        tab.add<engine::Text>().set_text("Course " + n);
        // The first tab stays active inside the hidden finish panel, so it is the one seen when
        // finish is shown.
        if (i > 0) tab.set_active(false);
        s.wire(lesson, lesson.course, "course", i, tab);
        button(s, "course_button" + n + "_fn", lesson.finish.get()).bind(lesson, tab_buttons[i]);
    }

    excerpts<L>(s, lesson, speech_excerpts);

    auto& background = s.object("main_audio").add<engine::AudioSource>();
    background.set_clip(generated_clip("main_audio", background_seconds));
    background.loop = true;
    background.play_on_begin = true;
    s.wire(lesson, lesson.main_audio, "main_audio", background);
}

}  // namespace kits
