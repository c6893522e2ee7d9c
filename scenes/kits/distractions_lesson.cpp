/*
 * Builds the lesson from three tables for panels, navigation buttons and sounds, then adds the
 * video panel and the quiz by hand. A table row ties a field of the lesson to the object that
 * fills it, and shared helpers walk the rows. All buttons here call the same lesson component,
 * which decides what to show next.
 */
#include "scenes/kits/distractions_lesson.h"

#include <memory>

#include "app/bundles/load_asset_bundle.h"
#include "scenarios/presentation/course_distractions.h"
#include "scenes/kits/lesson_parts.h"
#include "scenes/kits/quiz_panel.h"

namespace kits {
namespace {

using L = presentation::course_distractions;

// The string repeats the field's name and must be kept the same. Text is optional, and members
// left out take their defaults. nav_buttons is the one row that sets the shown flag, so it needs
// an explicit nullptr in the text's place to reach it.
constexpr LessonPanel<L> panels[] = {
    {&L::nav_buttons, "nav_buttons", nullptr, true},
    {&L::nav_buttons_office, "nav_buttons_office"},
    {&L::nav_skip, "nav_skip"},
    {&L::nav_finish, "nav_finish"},
    {&L::text_info1, "text_info1", "Distractions happen to every speaker. This lesson shows you how to keep going."},
    {&L::canvas_distractions, "canvas_distractions",
     "Lights, phones, noises and your own nerves: notice them, then bring your attention back to your message."},
    {&L::text_audio_feedback, "text_audio_feedback",
     "Hear yourself: speak and listen to your own voice played back a moment later."},
    {&L::canvas_speaker_distractions2, "canvas_speaker_distractions2",
     "Speak for a minute about your last holiday while the room tries to distract you."},
    {&L::text_info2, "text_info2", "Keep speaking: pause if you must, then carry on where you were."},
    {&L::video_desc, "video_desc", "Watch how a speaker handles interruptions in an interview."},
    {&L::text_info3, "text_info3", "Did you notice how the speaker acknowledged each interruption and moved on?"},
    {&L::canvas_speaker_distractions, "canvas_speaker_distractions",
     "Next, a small meeting: present your idea to two colleagues."},
    {&L::text_info4, "text_info4", "Now test what you learned."},
    {&L::finish_course, "finish_course", "Well done: you have finished the distractions lesson."},
    {&L::flare, "flare"},
    {&L::sphere_fade_with_flare, "sphere_fade_with_flare"},
};

// The first member names the panel that holds the button, so several buttons can share the name
// continue_chapter. The operation takes no argument and is not told which of them was pressed; the
// lesson must keep its own place in the chapters.
constexpr LessonNav<L> navs[] = {
    {&L::nav_buttons, "continue_chapter", &L::continue_chapter},
    {&L::nav_buttons_office, "continue_chapter", &L::continue_chapter},
    {&L::nav_skip, "skip_audio_feedback", &L::skip_audio_feedback},
    {&L::nav_finish, "continue_chapter", &L::continue_chapter},
};

// Rows may stop early: heartbeat alone gives the last member, and the others leave it at its
// default.
constexpr LessonSound<L> sounds[] = {
    {&L::audio_feedback, "audio_feedback", 0},
    {&L::vibration, "vibration", 2},
    {&L::ringtone, "ringtone", 6},
    {&L::speaker_interference, "speaker_interference", 4},
    {&L::heartbeat, "heartbeat", 12, 1},
    {&L::coughing1, "coughing1", 2},
    {&L::coughing2, "coughing2", 3},
};

void video_panel(engine::SceneBuilder& s, L& lesson) {
    engine::Object& panel = hidden(s.object("video"));
    s.wire(lesson, lesson.video, "video", panel);
    // The renderer and the player share this one object, so the video has its picture surface and
    // its source in one place.
    engine::Object& surface = s.object("videoObj", &panel);
    s.wire(lesson, lesson.videoObj, "videoObj", surface.add<engine::Renderer>());
    s.wire(lesson, lesson.scrMedia, "scrMedia", surface.add<engine::VideoPlayer>());
    // The lesson and the renderer refer to the same black material, so a change made through
    // newMaterialRef also shows on the surface. A separate copy for either would break that link.
    lesson.newMaterialRef = std::make_shared<engine::Material>(engine::Material{"blank", engine::Color::black()});
    // Relies on the renderer added to this object a few lines up; the lookup has to stay after it.
    surface.get<engine::Renderer>()->material = lesson.newMaterialRef;
    // Active inside a hidden panel: it appears as soon as the lesson switches the panel on,
    // without a call of its own.
    s.wire(lesson, lesson.loading_video, "loading_video", s.object("loading_video", &panel));
    // The video's buttons are bound but not wired, since they are shown and hidden with their
    // panel.
    button(s, "play_video", &panel).bind(lesson, &L::play_video);
    button(s, "pause_video", &panel).bind(lesson, &L::pause_video);
    // The lesson leaves the video only by its Next, not at the video's end.
    button(s, "continue_chapter", &panel).bind(lesson, &L::continue_chapter);
}

}  // namespace

void distractions_lesson(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_distractions").add<L>();
    // These clips come from the bundle loader's arrays for this runtime, not from an object of
    // this scene; the lesson's own source for playing sound is wired just below.
    lesson.shared_voice_over = app::load_asset_bundle::arrays(s.runtime()).voice_over;
    s.wire(lesson, lesson.voice_over, "voice_over", s.object("voice_over").add<engine::AudioSource>());
    // Runs before the navigation rows, which find their panels through the lesson's fields: with
    // the two calls swapped, those fields would not be filled yet.
    lesson_panels<L>(s, lesson, panels);
    lesson_navs<L>(s, lesson, navs);
    lesson_sounds<L>(s, lesson, sounds);
    video_panel(s, lesson);
    quiz_panel(s, lesson, 5);
}

}  // namespace kits
