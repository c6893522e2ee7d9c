// A lesson whose journalists, presenter or interviewer ask the questions of a chosen set, one a
// step: the set-choice panel, the Next button and the closing panel are common to all of them.
#pragma once

#include <string_view>

#include "course/lesson/lesson.h"
#include "course/lesson/question_sets.h"
#include "platform/ui.h"

namespace presentation {

class QuestionLesson : public lesson::Lesson {
public:
    // Set in the scene.
    engine::Ref<engine::Object> questions_canvas, scene_end, next_question_btn;
    engine::Ref<engine::Text> custom_q_panel_text;

    lesson::QuestionSetPlayer questions{*this, next_question_btn, custom_q_panel_text, [this] { next_q(); }};

    void next_q() { press_next(); }
    void choose_set(int k) { questions.choose_set(k); }
    void custom_q() { questions.custom_q(); }
    void ask() { questions.ask_next(); }

protected:
    static constexpr float after_ending_seconds = 2;

    explicit QuestionLesson(const lesson::StepTable& steps) : Lesson(steps, "next_q") {}
    // The studios' close: Next goes for good, the voice speaks `ending` (when there is one), and
    // the closing panel follows 2 s after it stops.
    engine::Routine speak_ending(const engine::ClipPtr* ending);
};

}  // namespace presentation
