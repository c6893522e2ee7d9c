/*
 * Waits for the studio, then finds the interviewer, makes his lip sync the voice of the questions
 * and hides him until the steps show and pose him.
 */
#include "scenarios/presentation/course_media_radio.h"

#include "course/lesson/references.h"

namespace presentation {

course_media_radio::course_media_radio() : QuestionLesson(step_table()) {}

engine::Routine course_media_radio::radio_scene_initial() {
    questions.intro_clip = media_intro_radio;
    co_await wait_for_anchor("radio_env_main");
    avatar1 = runtime().find("man_interview");
    if (engine::Object* interviewer = avatar1.get()) {
        anim = interviewer->get<engine::Animator>();
        lip_sync = interviewer->get<engine::AudioLipSync>();
    }
    questions.voice = lesson::QuestionVoice(lip_sync);
    lesson::set_shown(avatar1, false);
}

// Until the load routine has found the animator, a pose request is dropped, not kept for later.
void course_media_radio::pose(std::string_view state) {
    if (auto* animator = anim.get()) animator->play(state);
}

}  // namespace presentation
