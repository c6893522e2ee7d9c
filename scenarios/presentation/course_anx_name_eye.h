// The speaking-anxiety exercise in remembering names: the user meets two groups of people in a
// conference room, then, in two quiz parts, picks each person's name from three. After each part
// the answers rest for a moment; after the second the results rate the user's memory for a while.
#pragma once

#include <array>

#include "course/lesson/quiz.h"

namespace presentation {

class course_anx_name_eye : public lesson::QuizLesson {
public:
    static constexpr int questions = 7;
    static constexpr float answer_lock_seconds = 1.5f;
    static constexpr float results_seconds = 3;

    // Set in the scene.
    engine::Ref<engine::Object> intro_scene, convo_section2, avatar_group1, avatar_group2, quiz_canvas, finish_scene,
        nav_buttons_main, env_conf_room, quiz_results;
    engine::Ref<engine::Text> ans1, ans2, ans3;
    std::array<engine::Ref<engine::Object>, questions> avatars_quiz;   // the person each question asks about
    std::array<engine::Ref<engine::Image>, 3> ans_buttons;
    int quiz_number = 0;

    course_anx_name_eye();

    void next_sentence() { press_next(); }
    // Answer 0, 1 or 2 to question `quiz_number`; a button or question out of range is ignored.
    void answer_btn(int btn_clicked);

    // The names of question `q` on the three answers.
    void show_names(int q);
    // Ends a quiz part: the answers rest, the second part's results show, then the next step.
    void start_answer_lock() { start(wait_for_quiz_display()); }

    void begin() override { next(); }

    static const lesson::StepTable& step_table();
    static const lesson::QuizData& quiz_data();

private:
    engine::Routine wait_for_quiz_display();
    void answers_take_pointer(bool on);
};

}  // namespace presentation
