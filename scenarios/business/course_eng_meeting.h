// The English meeting: the user introduces themself, four colleagues introduce themselves, a
// memory quiz of six questions asks who does what, the user presents while the speech is
// analysed, the colleagues ask six questions and the user agrees actions. The quiz is answered
// through `answer_btn` with the button's number and runs beside the steps, not on them.
#pragma once

#include <array>
#include <span>

#include "course/lesson/quiz.h"
#include "platform/audio.h"
#include "platform/ui.h"

namespace business {

class course_eng_meeting : public lesson::QuizLesson {
public:
    // Set in the scene. The quiz panel is `q_a_canvas` ("quiz_canvas"), its results
    // `quiz_results_canvas` ("quiz_results").
    engine::Ref<engine::Object> text_intro, text_prep, text_intro_yourself, text_intro_team, text_start_pres,
        text_start_pres2, text_questions, text_actions, text_exit_scene;
    engine::Ref<engine::Object> button_begin, button_next, button_next_question, button_finish, button_exit,
        button_start_analysis, button_stop_analysis;
    std::array<engine::Ref<engine::Text>, 4> ans_quiz;   // the question and answers 1 to 3
    std::array<engine::Ref<engine::Image>, 3> ans_buttons;
    std::span<const engine::ClipPtr> colleague_intro_meeting, colleague_q_meeting;   // the bundle loader's

    // Found or copied at load.
    engine::Ref<engine::Object> avatars;
    std::array<engine::Ref<engine::AudioSource>, 4> colleague_audiosource;
    std::array<engine::ClipPtr, 4> colleague_intro;
    std::array<engine::ClipPtr, 6> colleague_q;

    int counter_quiz = 0;        // calls of next_quiz_q
    int quiz_number = 0;         // the question on the panel
    int counter_questions = 0;   // colleague questions asked

    // How long the answers stay locked before the results, and how long the results stay up.
    static constexpr float lock_seconds = 1.5f;
    static constexpr float results_seconds = 3.5f;

    course_eng_meeting();

    void next_section_fn() { press_next(); }
    void answer_btn(int btn_clicked);
    void next_quiz_q();
    void next_colleague_q();
    // Writes row `q_num` of the grid into `ans_quiz`, whether the panel is shown or not.
    void populate_answer(int q_num);
    void start_introductions() { start(wait_for_avatar_intros()); }

    void begin() override { start(load_assets()); }

    static const lesson::StepTable& step_table();
    static const lesson::QuizData& quiz_data();

private:
    engine::Routine load_assets();
    engine::Routine wait_for_avatar_intros();
    engine::Routine wait_for_quiz_display();
    void take_pointer(bool on);
};

}  // namespace business
