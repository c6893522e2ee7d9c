// The charity room's lesson on the literary techniques of speeches: six pages, two historic
// speeches to listen to, and a six-question quiz whose percentage and completion are reported.
// It opens and closes on buttons of its own beside the room's speech practice.
#pragma once

#include <array>

#include "course/lesson/quiz.h"
#include "course/lesson/references.h"

namespace presentation {

class course_pub_charity : public lesson::QuizLesson {
public:
    // Set in the scene.
    engine::Ref<engine::Object> start_lit_tech_btn, end_lit_tech_btn, start_scene, navi_buttons, text_lit;
    std::array<engine::Ref<engine::Object>, 6> lit_text;
    std::array<engine::Ref<engine::Object>, 2> lit_speech_intro;
    engine::Ref<engine::Object> brennaway_obj, marrick_obj, finish_scene;
    engine::Ref<engine::AudioSource> brennaway_audio_clip1, brennaway_audio_clip2, marrick_audio_clip1,
        marrick_audio_clip2;

    course_pub_charity();

    void start_lit_tech();
    void end_lit_tech();
    void next_feature() { press_next(); }
    void play_brennaway1() { lesson::play_excerpt(brennaway_audio_clip1, brennaway_audio_clip2); }
    void play_brennaway2() { lesson::play_excerpt(brennaway_audio_clip2, brennaway_audio_clip1); }
    void play_marrick1() { lesson::play_excerpt(marrick_audio_clip1, marrick_audio_clip2); }
    void play_marrick2() { lesson::play_excerpt(marrick_audio_clip2, marrick_audio_clip1); }

    static const lesson::StepTable& step_table();
    static const lesson::QuizData& quiz_data();

protected:
    bool on_show() const override { return !closed_; }

private:

    // The lesson's panels as closing found them, shown again when it reopens past its start.
    static const std::array<engine::Ref<engine::Object> course_pub_charity::*, 8> panels;
    std::array<bool, 8> shown_at_close_{};
    bool closed_ = false;
};

}  // namespace presentation
