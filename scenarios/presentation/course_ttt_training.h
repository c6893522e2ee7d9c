// The train-the-trainer test: the user introduces themselves, then explains a topic. It sits in
// the family-briefing room, the test's base room, and opens only in the test itself.
#pragma once

#include <string_view>

#include "course/lesson/lesson.h"

namespace presentation {

class course_ttt_training : public lesson::Lesson {
public:
    static constexpr std::string_view test_scene = "ttt_test";

    // Set in the scene.
    engine::Ref<engine::Object> canvas_start, canvas_intro_yourself, canvas_explain_topic, end_speech, end_scene;

    course_ttt_training() : Lesson(step_table(), "next_sentence") {}

    void next_sentence() { press_next(); }

    void begin() override;

    static const lesson::StepTable& step_table();
};

}  // namespace presentation
