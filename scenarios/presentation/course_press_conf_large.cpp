/*
 * Hides the press audience once its anchor is there, and fades the ambience frame by frame after a
 * trigger has stored the time and set the flag.
 */
#include "scenarios/presentation/course_press_conf_large.h"

#include "course/lesson/references.h"

namespace presentation {

course_press_conf_large::course_press_conf_large() : QuestionLesson(step_table()) {}

void course_press_conf_large::begin() {
    questions.voice = lesson::QuestionVoice(audio_questions_source);
    start(load_assets());
}

engine::Routine course_press_conf_large::load_assets() {
    co_await wait_for_anchor("standing_idle");
    objects_all = runtime().find("objects");
    lesson::set_shown(objects_all, false);
}

// A trigger during a fade starts it again from full volume.
void course_press_conf_large::decrease_volume_trigger() {
    start_time = time().time;
    audio_trigger = 1;
}

void course_press_conf_large::frame() {
    Lesson::frame();
    if (audio_trigger != 1) return;
    auto* ambience = audio_source_conf.get();
    // The volume follows elapsed time, not the number of frames: 1 s after the trigger it is 1 - 1
    // / 2.5 = 0.6. It reaches the floor of 0.1 at about 2.25 s, and a later frame clears the
    // trigger.
    if (ambience && ambience->volume > fade_floor)
        ambience->volume = 1 - (time().time - start_time) / fade_seconds;
    else
        audio_trigger = 0;
}

}  // namespace presentation
