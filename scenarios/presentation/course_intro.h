// The introduction to the public-speaking course: its rooms, tips, speech structure, literary
// techniques with two historic speeches, motivational speakers and a tabbed overview of the
// courses, moving between three environments. No quiz and no report.
#pragma once

#include <array>

#include "course/lesson/lesson.h"
#include "course/lesson/references.h"

namespace presentation {

class course_intro : public lesson::Lesson {
public:
    // Set in the scene.
    engine::Ref<engine::Object> intro, training, speeches, writing, features_desc, canvas_features, all_floating_env,
        tips_board, tips_floating, training_desc, speech_structuring_desc, lit_techniques, motiv_speakers_desc,
        motiv_speakers, end, finish, navi_buttons, marrick, brennaway;
    std::array<engine::Ref<engine::Object>, 7> course;   // the tabs course1 to course7
    engine::Ref<engine::AudioSource> marrick_audio_clip1, marrick_audio_clip2, brennaway_audio_clip1,
        brennaway_audio_clip2, main_audio;
    // Found at load.
    engine::Ref<engine::Object> env_space, env_training, env_white;

    course_intro() : Lesson(step_table(), "next_feature") {}

    void begin() override { start(finish_load_room()); }
    void next_feature() { press_next(); }
    void course_button1_fn() { show_tab(0); }
    void course_button2_fn() { show_tab(1); }
    void course_button3_fn() { show_tab(2); }
    void course_button4_fn() { show_tab(3); }
    void course_button5_fn() { show_tab(4); }
    void course_button6_fn() { show_tab(5); }
    void course_button7_fn() { show_tab(6); }
    void play_marrick1() { lesson::play_excerpt(marrick_audio_clip1, marrick_audio_clip2); }
    void play_marrick2() { lesson::play_excerpt(marrick_audio_clip2, marrick_audio_clip1); }
    void play_brennaway1() { lesson::play_excerpt(brennaway_audio_clip1, brennaway_audio_clip2); }
    void play_brennaway2() { lesson::play_excerpt(brennaway_audio_clip2, brennaway_audio_clip1); }

    static const lesson::StepTable& step_table();

private:
    engine::Routine finish_load_room();
    void show_tab(std::size_t shown);
};

}  // namespace presentation
