// The radio studio interview: a seated interviewer introduces the programme and asks the
// questions of a chosen set, one a Next, switching between two talking poses; an ending clip
// closes it.
#pragma once

#include <string_view>

#include "platform/animation.h"
#include "platform/lipsync.h"
#include "scenarios/presentation/question_lesson.h"

namespace presentation {

class course_media_radio : public QuestionLesson {
public:
    // Set in the scene, the clips filled by the bundle loader for this scene.
    const engine::ClipPtr* media_intro_radio = nullptr;
    const engine::ClipPtr* media_ending_radio = nullptr;
    engine::Ref<engine::Object> scene_intro;

    // Found at load.
    engine::Ref<engine::Object> avatar1;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::AudioLipSync> lip_sync;

    course_media_radio();

    void begin() override { start(radio_scene_initial()); }

    void pose(std::string_view state);
    void start_ending() { start(scene_ending_fn()); }

    static const lesson::StepTable& step_table();

private:
    engine::Routine radio_scene_initial();
    engine::Routine scene_ending_fn() { co_await speak_ending(media_ending_radio); }
};

}  // namespace presentation
