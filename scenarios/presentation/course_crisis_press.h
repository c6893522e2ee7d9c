// The press conference: in the crisis course's room the user reads three statements and five
// journalists ask one question each, 20 s apart; in the media, client and leadership rooms the
// journalists ask a chosen question set, one question a Next. The active scene tells them apart.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/audio.h"
#include "scenarios/presentation/question_lesson.h"

namespace presentation {

class course_crisis_press : public QuestionLesson {
public:
    static constexpr float fade_per_second = 0.25f;
    static constexpr float fade_floor = 0.1f;
    static constexpr float first_journalist_seconds = 2;
    static constexpr float between_journalists_seconds = 20;

    // Set in the scene.
    engine::Ref<engine::Object> crisis_intro, press_intro, lea_intro, crisis_statement, press_slides,
        start_questions_button, next_statement_btn, start_questions_btn;
    std::array<engine::Ref<engine::Object>, 3> txt_statement;
    std::array<engine::Ref<engine::AudioSource>, 5> avatar_question;
    engine::Ref<engine::AudioSource> audio_source_conf, audio_questions_source;
    // The bundle loader's journalists' questions, four a journalist.
    std::span<const engine::ClipPtr> cris_conf_q;

    // Found at load: the camera crews, the standing and the seated journalists.
    std::array<engine::Ref<engine::Object>, 3> people_group;
    std::array<engine::ClipPtr, 4> audio_question1, audio_question2, audio_question3, audio_question4, audio_question5;

    int audio_trigger = 0;
    int statement_num = 0;

    course_crisis_press();

    void begin() override;
    void frame() override;

    void close_intro();
    void next_statement();
    void previous_statement();
    void start_questions_btn_pressed();
    void decrease_volume_trigger() { audio_trigger = 1; }

    // What the active scene shows as the lesson loads and as its intro closes.
    struct Room {
        std::string_view scene;
        lesson::Step at_load, at_close;
    };
    static std::span<const Room> rooms();
    static const lesson::StepTable& step_table();
    // What next_statement() shows for the statement it leaves: -1, 0 and 1.
    static std::span<const lesson::Step> statement_steps();
    static const std::array<std::array<engine::ClipPtr, 4> course_crisis_press::*, 5>& question_groups();

private:
    engine::Routine load_assets();
    engine::Routine avatar_questions();
    const Room* active_room() const;
};

// The set-up scene's narration, once its environment is there.
class course_crisis_press_setup : public engine::Component {
public:
    void begin() override { start(load_assets()); }

private:
    engine::Routine load_assets();
};

}  // namespace presentation
