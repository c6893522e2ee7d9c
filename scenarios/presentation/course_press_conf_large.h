// The large press conference: the user first presents with slides to the press, then takes the
// questions of a chosen set from the journalists, one a Next, while the room's ambience fades.
#pragma once

#include "platform/audio.h"
#include "scenarios/presentation/question_lesson.h"

namespace presentation {

class course_press_conf_large : public QuestionLesson {
public:
    static constexpr float fade_seconds = 2.5f;
    static constexpr float fade_floor = 0.1f;

    // Set in the scene.
    engine::Ref<engine::Object> scene_intro, pres_slides, start_questions, scene_audio;
    engine::Ref<engine::AudioSource> audio_questions_source, audio_source_conf;

    // Found at load: the press audience and props.
    engine::Ref<engine::Object> objects_all;

    int audio_trigger = 0;
    float start_time = 0;

    course_press_conf_large();

    void begin() override;
    void frame() override;

    void decrease_volume_trigger();

    static const lesson::StepTable& step_table();

private:
    engine::Routine load_assets();
};

}  // namespace presentation
